#include "tools/catalogue_icons/arrow_icon.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/db/hatch.h"
#include "platform/render/extents_sink.h"
#include "tools/catalogue_icons/icon_frame.h"
#include "tools/pictures/model_space.h"

namespace {

// How much shorter than wide the driver sees an arrow a few metres ahead.
constexpr double kForeshortening = 4.0;

// The block's frame (head to +x, y to the left) turned to point up, the road foreshortened.
std::vector<ZcGePoint2d> SeenFromTheDriver(std::span<const ZcGePoint2d> outline)
{
    std::vector<ZcGePoint2d> seen;
    for (const ZcGePoint2d& point : outline)
        seen.push_back({-point.y, point.x / kForeshortening});
    return seen;
}

// Scales and moves the points into the icon, centred, keeping their proportions.
void FitIntoIcon(std::vector<ZcGePoint2d>& points)
{
    Box2d box;
    for (const ZcGePoint2d& point : points)
        box.add(point);
    const double room = kIconSide - 2 * kIconMargin;
    const double scale = room / std::max(box.width(), box.height());
    const double left = (kIconSide - box.width() * scale) / 2;
    const double bottom = (kIconSide - box.height() * scale) / 2;
    for (ZcGePoint2d& point : points)
        point = {left + (point.x - box.minX) * scale, bottom + (point.y - box.minY) * scale};
}

}  // namespace

void DrawArrowIcon(ZcDbDatabase& drawing, std::span<const ZcGePoint2d> outline)
{
    ZcDbHatchLoop loop;
    loop.type = ZcDbHatchLoop::kExternal | ZcDbHatchLoop::kPolyline;
    loop.vertices = SeenFromTheDriver(outline);
    FitIntoIcon(loop.vertices);
    auto fill = std::make_unique<ZcDbHatch>();
    fill->setPattern(ZcDbHatch::kPreDefined, "SOLID");
    fill->appendLoop(loop);
    AddToModelSpace(drawing, std::move(fill));
}
