/*
 * Turns one entity at a time into strokes and fills on a sink. DrawEntity finds the first row of a
 * table whose class matches and calls its function, which relies on that match when it casts the
 * entity down. Shapes stored in a plane of their own are built there as flat paths, and the
 * plane's transform is joined to the block's when the path is sent. Polylines take a further step
 * through DrawPolylineShape, which chooses between stroking and filling by their widths.
 */
#include "platform/render/entity_drawers.h"

#include <algorithm>
#include <cmath>

#include "platform/db/arc.h"
#include "platform/db/attribute.h"
#include "platform/db/carried_object.h"
#include "platform/db/circle.h"
#include "platform/db/entity_paths.h"
#include "platform/db/hatch.h"
#include "platform/db/leader.h"
#include "platform/ge/bulge.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/text.h"
#include "platform/db/vec2.h"
#include "platform/render/extents_sink.h"
#include "platform/render/hatch_pattern.h"
#include "platform/render/plane_paths.h"
#include "platform/render/wide_polyline.h"

namespace {

bool DrawLine(const ZcDbEntity& entity, const DrawTarget& target)
{
    const auto& line = static_cast<const ZcDbLine&>(entity);
    // The end points are used as they are, without a plane transform, unlike those of arcs and
    // circles; the height is dropped.
    const Path2d path = PolygonPath({line.startPoint().to2d(), line.endPoint().to2d()}, false);
    target.sink.stroke(path, target.context.toWorld, target.look.pen());
    return true;
}

bool DrawArc(const ZcDbEntity& entity, const DrawTarget& target)
{
    const auto& arc = static_cast<const ZcDbArc&>(entity);
    const double sweep = CounterClockwiseSweep(arc.startAngle(), arc.endAngle());
    // Built from the stored angles in the arc's own plane. With a normal of (0,0,-1) the plane
    // transform does the mirroring, so the angles must not be flipped here.
    const Path2d path = ArcPath(arc.center().to2d(), arc.radius(), arc.startAngle(), sweep);
    target.sink.stroke(path, target.context.toWorld * OcsToWorld(arc.normal()), target.look.pen());
    return true;
}

bool DrawCircle(const ZcDbEntity& entity, const DrawTarget& target)
{
    const auto& circle = static_cast<const ZcDbCircle&>(entity);
    const Path2d path = CirclePath(circle.center().to2d(), circle.radius());
    target.sink.stroke(path, target.context.toWorld * OcsToWorld(circle.normal()),
                       target.look.pen());
    return true;
}

bool DrawPolyline(const ZcDbEntity& entity, const DrawTarget& target)
{
    const auto& polyline = static_cast<const ZcDbPolyline&>(entity);
    // Filled by position, so the values have to follow the field order of PolylineShape; swapping
    // the two flags would still compile.
    DrawPolylineShape({polyline.vertices(), polyline.isClosed(), polyline.hasPlinegen(),
                       polyline.constantWidth(),
                       target.context.toWorld * OcsToWorld(polyline.normal())},
                      target);
    return true;
}

// More lines than this in one family make a pattern too fine to draw: its boundary shows where
// it lies instead.
constexpr std::size_t kMostPatternLines = 5000;

Box2d BoxOf(const std::vector<Path2d>& loops)
{
    ExtentsSink extents;
    // The empty transform keeps the box in the loops' own coordinates, the ones the pattern lines
    // are laid out in.
    for (const auto& loop : loops) extents.stroke(loop, {}, {});
    Box2d box = extents.box();
    // Loops measuring 100 by 40 get a margin of 5 on each side, giving a box of 110 by 50.
    const double pad = 0.05 * std::max(box.width(), box.height());  // flattened arcs fall short
    return {box.minX - pad, box.minY - pad, box.maxX + pad, box.maxY + pad, box.empty};
}

// The pattern's line families across the boundary, clipped to it.
void DrawHatchPattern(const ZcDbHatch& hatch, const std::vector<Path2d>& loops,
                      const Affine2d& toWorld, const DrawTarget& target)
{
    const Box2d box = BoxOf(loops);
    std::vector<std::pair<std::vector<Path2d>, std::vector<double>>> families;
    for (const PatternLine& family : PatternLinesOf(hatch.patternLines())) {
        auto lines = PatternLinesAcross(family, box, kMostPatternLines);
        // One family that is too fine drops them all, so the hatch never shows only part of its
        // pattern.
        if (!lines) {
            families.clear();
            break;
        }
        families.emplace_back(std::move(*lines), family.dashes);
    }
    // Also reached by a hatch that has no pattern lines, which then shows as its outline.
    if (families.empty()) {
        for (const auto& loop : loops) target.sink.stroke(loop, toWorld, target.look.pen());
        return;
    }
    // The even-odd rule leaves a loop inside another as a hole, just as the solid fill does.
    target.sink.pushClip(loops, toWorld, FillRule::kEvenOdd);
    for (const auto& [lines, dashes] : families) {
        Pen pen = target.look.pen();
        // Replaces the dashes of the entity's linetype, which have no part in a hatch pattern.
        pen.dashes = dashes;
        pen.dashScale = 1.0;  // the hatch holds its pattern scaled
        for (const auto& line : lines) target.sink.stroke(line, toWorld, pen);
    }
    target.sink.popClip();
}

bool DrawHatch(const ZcDbEntity& entity, const DrawTarget& target)
{
    const auto& hatch = static_cast<const ZcDbHatch&>(entity);
    std::vector<Path2d> loops;
    for (const auto& loop : hatch.loops()) loops.push_back(PathOfLoop(loop));
    const Affine2d toWorld = target.context.toWorld * OcsToWorld(hatch.normal());
    if (hatch.isSolidFill()) {
        target.sink.fill(loops, toWorld, target.look.color, FillRule::kEvenOdd);
        return true;
    }
    DrawHatchPattern(hatch, loops, toWorld, target);
    return true;
}

bool DrawLeader(const ZcDbEntity& entity, const DrawTarget& target)
{
    const auto& leader = static_cast<const ZcDbLeader&>(entity);
    std::vector<ZcGePoint2d> points;
    for (const auto& v : leader.vertices()) points.push_back(v.to2d());
    target.sink.stroke(PolygonPath(points, false), target.context.toWorld, target.look.pen());
    if (!leader.hasArrowHead() || points.size() < 2) return true;
    const Vec2 back = points[1] - points[0];
    const double length = back.length();
    // Two equal first points give the arrow no direction, and the division below would be by zero.
    if (length <= 0) return true;
    const double size = leader.dimasz() > 0 ? leader.dimasz() : target.styles.arrowSize();
    // Runs from the tip back along the leader, as long as the arrow. For a tip at (0,0), a next
    // point at (10,0) and size 3, along is (3,0) and side is half a unit, so the corners are
    // (3,0.5) and (3,-0.5): a head a third as wide as it is long.
    const Vec2 along = back * (size / length);
    const Vec2 side = along.left() * (1.0 / 6.0);
    const ZcGePoint2d base = points[0] + along;
    const Path2d head = PolygonPath({points[0], base + side, base + side * -1.0});
    target.sink.fill({&head, 1}, target.context.toWorld, target.look.color, FillRule::kNonZero);
    return true;
}

// Answers true for block and sequence markers, so that the walker does not count them as entities
// without a picture.
bool DrawNothing(const ZcDbEntity&, const DrawTarget&) { return true; }

// An attribute definition shows its tag only outside a block; in a block the references'
// attributes show instead.
bool DrawAttributeDefinition(const ZcDbEntity& entity, const DrawTarget& target)
{
    // Inside a block the answer is true with nothing drawn, which keeps the definition out of the
    // skipped counts.
    return target.context.depth > 0 || DrawText(entity, target);
}

struct Drawer {
    const ZcRxClass* (*kind)();
    bool (*draw)(const ZcDbEntity&, const DrawTarget&);
};

// Checked in order: a class before its base.
const Drawer kDrawers[] = {
    {ZcDbLine::desc, DrawLine},
    {ZcDbArc::desc, DrawArc},
    {ZcDbCircle::desc, DrawCircle},
    {ZcDbPolyline::desc, DrawPolyline},
    {ZcDbHatch::desc, DrawHatch},
    {ZcDbLeader::desc, DrawLeader},
    {ZcDbMText::desc, DrawMText},
    {ZcDbAttributeDefinition::desc, DrawAttributeDefinition},
    {ZcDbText::desc, DrawText},
    {ZcDbCarriedEntity::desc, DrawCarriedEntity},
    {ZcDbBlockBegin::desc, DrawNothing},
    {ZcDbBlockEnd::desc, DrawNothing},
    {ZcDbSequenceEnd::desc, DrawNothing},
};

std::vector<SegmentWidths> WidthsOf(const PolylineShape& shape)
{
    // A negative width means the vertex sets none, while zero is a real width. With a constant
    // width of 2, a vertex holding -1 and 0 tapers from 2 to 0.
    std::vector<SegmentWidths> widths;
    for (const auto& v : shape.vertices)
        widths.push_back({v.startWidth < 0 ? shape.constantWidth : v.startWidth,
                          v.endWidth < 0 ? shape.constantWidth : v.endWidth});
    return widths;
}

bool IsConstant(const std::vector<SegmentWidths>& widths, int segments)
{
    // Ends are compared with the first start as well, so a single tapering segment is not
    // constant. Widths beyond the segment count, such as that of an open path's last vertex, are
    // ignored.
    for (int i = 0; i < segments; ++i)
        if (widths[i].start != widths[0].start || widths[i].end != widths[0].start) return false;
    return true;
}

}  // namespace

void DrawPolylineShape(const PolylineShape& shape, const DrawTarget& target)
{
    Path2d path;
    path.closed = shape.closed;
    for (const auto& v : shape.vertices) path.vertices.push_back({v.point, v.bulge});
    const int segments = SegmentCount(path);
    const std::vector<SegmentWidths> widths = WidthsOf(shape);
    Pen pen = target.look.pen();
    pen.patternOverVertices = shape.plinegen;
    // The count is tested first because a shape without vertices has no widths[0] to read.
    if (segments == 0 || IsConstant(widths, segments)) {
        pen.width = segments == 0 ? 0.0 : widths[0].start;
        target.sink.stroke(path, shape.toWorld, pen);
        return;
    }
    const std::vector<Path2d> outlines = WideOutlines(path, widths);
    // The non-zero rule keeps outlines that turn the same way filled where they overlap; even-odd
    // would open gaps there.
    target.sink.fill(outlines, shape.toWorld, pen.color, FillRule::kNonZero);
    for (int i = 0; i < segments; ++i) {
        // A segment with no width at either end has no area to fill, so it is stroked alone. With
        // widths 0 to 0 and then 0 to 3, the first segment is stroked and the second only filled.
        if (widths[i].start > 0 || widths[i].end > 0) continue;
        const PathSegment s = SegmentAt(path, i);
        target.sink.stroke({{{s.start, s.bulge}, {s.end, 0.0}}, false}, shape.toWorld, pen);
    }
}

bool DrawEntity(const ZcDbEntity& entity, const DrawTarget& target)
{
    // The first matching row decides: if its function returns false, no later row is tried and the
    // walker counts the entity as skipped.
    for (const Drawer& drawer : kDrawers)
        if (entity.isKindOf(drawer.kind())) return drawer.draw(entity, target);
    return false;
}
