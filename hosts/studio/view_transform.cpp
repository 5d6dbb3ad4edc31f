/*
 * Converts between canvas pixels and drawing coordinates and derives new views by zoom, pan, fit
 * and resize. Each operation returns a changed copy and leaves its own view as it was. Pixel y
 * grows downwards and drawing y upwards, hence the opposite signs in the y terms.
 */
#include "hosts/studio/view_transform.h"

#include <algorithm>
#include <cmath>

namespace {

// How far a view may zoom: beyond these the drawing's doubles lose the pixel.
constexpr double kSmallestUnitsPerPixel = 1e-6;
constexpr double kLargestUnitsPerPixel = 1e9;
constexpr double kFitBorder = 1.05;

}  // namespace

// With an 800 x 600 canvas, centre (0,0) and 0.5 units per pixel, pixel (500,100) is the drawing
// point (50,100).
ZcGePoint2d ViewTransform::ToDrawing(double px, double py) const
{
    return {centre.x + (px - width / 2.0) * unitsPerPixel, centre.y - (py - height / 2.0) * unitsPerPixel};
}

double ViewTransform::PixelX(const ZcGePoint2d& p) const { return width / 2.0 + (p.x - centre.x) / unitsPerPixel; }

double ViewTransform::PixelY(const ZcGePoint2d& p) const { return height / 2.0 - (p.y - centre.y) / unitsPerPixel; }

// The lower left and upper right pixel corners are enough to span the box.
Box2d ViewTransform::Window() const
{
    Box2d window;
    window.add(ToDrawing(0, height));
    window.add(ToDrawing(width, 0));
    return window;
}

ViewTransform ViewTransform::ZoomedAbout(double px, double py, double factor) const
{
    const ZcGePoint2d anchor = ToDrawing(px, py);
    ViewTransform zoomed = *this;
    // The centre below is computed from the clamped scale, so the anchor holds at the zoom limits
    // too.
    zoomed.unitsPerPixel = std::clamp(unitsPerPixel / factor, kSmallestUnitsPerPixel, kLargestUnitsPerPixel);
    // Keep the anchor under the same pixel.
    zoomed.centre = {anchor.x - (px - width / 2.0) * zoomed.unitsPerPixel,
                     anchor.y + (py - height / 2.0) * zoomed.unitsPerPixel};
    return zoomed;
}

ViewTransform ViewTransform::Panned(double dxPixels, double dyPixels) const
{
    ViewTransform panned = *this;
    panned.centre = {centre.x - dxPixels * unitsPerPixel, centre.y + dyPixels * unitsPerPixel};
    return panned;
}

ViewTransform ViewTransform::Fitted(const Box2d& area) const
{
    if (area.empty || !std::isfinite(area.width()) || !std::isfinite(area.height()))
        return *this;
    ViewTransform fitted = *this;
    fitted.centre = {(area.minX + area.maxX) / 2.0, (area.minY + area.maxY) / 2.0};
    // The larger ratio lets both sides fit: 400 x 150 units on 800 x 600 pixels gives 0.5, or
    // 0.525 with the border. A single point gives 0, which the clamp raises.
    const double across = std::max(area.width() / width, area.height() / height);
    fitted.unitsPerPixel = std::clamp(across * kFitBorder, kSmallestUnitsPerPixel, kLargestUnitsPerPixel);
    return fitted;
}

ViewTransform ViewTransform::Resized(int newWidth, int newHeight) const
{
    ViewTransform resized = *this;
    // At least one pixel, because Fitted divides by both sizes.
    resized.width = std::max(newWidth, 1);
    resized.height = std::max(newHeight, 1);
    return resized;
}
