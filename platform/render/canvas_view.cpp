/*
 * Chooses a canvas for the requested view and the map from the drawing onto it. FitView first
 * widens an area without width or height, because both the proportions and the fit divide by its
 * sides. CanvasSize then picks the size, which is checked before the scale and the centring are
 * derived from it.
 */
#include "platform/render/canvas_view.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// An area without width or height still gets a canvas around it.
Box2d Widened(Box2d area)
{
    if (area.empty) area = {-0.5, -0.5, 0.5, 0.5, false};
    const double pad = std::max({area.width(), area.height(), 1.0}) * 1e-3;
    if (area.width() <= 0) { area.minX -= pad; area.maxX += pad; }
    if (area.height() <= 0) { area.minY -= pad; area.maxY += pad; }
    return area;
}

std::pair<double, double> CanvasSize(const ViewRequest& r, const Box2d& area)
{
    if (r.pageWidth > 0 && r.pageHeight > 0) return {r.pageWidth, r.pageHeight};
    if (r.width > 0 && r.height > 0) return {r.width, r.height};
    if (r.scale > 0) {
        // With 4 units per mm and a scale of 10, an area 1000 wide takes 1000 x 0.4 = 400 canvas
        // units.
        const double k = r.unitsPerMm / r.scale;
        return {std::ceil(area.width() * k), std::ceil(area.height() * k)};
    }
    const double aspect = area.height() / area.width();
    if (aspect <= 1) return {r.defaultLongSide, std::max(1.0, std::round(r.defaultLongSide * aspect))};
    return {std::max(1.0, std::round(r.defaultLongSide / aspect)), r.defaultLongSide};
}

}  // namespace

Expected<CanvasView> FitView(const ViewRequest& request)
{
    const Box2d area = Widened(request.area);
    const auto [width, height] = CanvasSize(request, area);
    // Written as a negated test so that a NaN size is refused too, before the casts to int.
    if (!(width <= request.largestSide && height <= request.largestSide)) {
        std::ostringstream message;
        message << "the picture would be " << width << " x " << height
                << " canvas units, more than " << request.largestSide
                << " on a side: choose a larger scale, a smaller window or a size";
        return Error(message.str());
    }
    CanvasView view;
    view.width = static_cast<int>(std::round(width));
    view.height = static_cast<int>(std::round(height));
    if (request.pageWidth > 0) {
        view.pageWidth = width;
        view.pageHeight = height;
    }
    const double margin = request.pageWidth > 0 ? request.margin : 0.0;
    // A given scale wins over fitting; the margin then plays no part.
    const double k = request.scale > 0
                         ? request.unitsPerMm / request.scale
                         : std::min((width - 2 * margin) / area.width(), (height - 2 * margin) / area.height());
    const double cx = (area.minX + area.maxX) / 2.0, cy = (area.minY + area.maxY) / 2.0;
    // The area's centre lands on the canvas centre; y is negated, hence the plus before cy.
    view.worldToCanvas = {k, 0, 0, -k, width / 2.0 - cx * k, height / 2.0 + cy * k};
    return view;
}
