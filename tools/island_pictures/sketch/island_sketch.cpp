/*
 * Runs the island construction with the picture's parameters and turns the result into a sketch:
 * the outlines, the road, the roundabout, and a mark for each dimension. DrawIslandSketch checks
 * the result against the type's layout, then hands a ConstructionView to the drawing steps. The
 * layout tells which polyline and segment plays which part, so both island types share the same
 * steps. Most marks are placed from the constructed geometry and move with it when the parameters
 * change. The code relies on the arm's axis lying on y = 0, with x growing away from the
 * roundabout.
 */
#include "tools/island_pictures/sketch/island_sketch.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "marvo/geometry/lines.h"
#include "marvo/geometry/points.h"
#include "marvo/islands/island_drawing.h"
#include "marvo/islands/parallel_island.h"
#include "marvo/islands/triangle_island.h"
#include "platform/db/arc.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "tools/island_pictures/sketch/construction_view.h"
#include "tools/island_pictures/sketch/dimension_marks.h"
#include "tools/island_pictures/sketch/picture_parameters.h"

namespace {

// Where marks stand off the lines they name, in drawing units.
constexpr double kBaseDimensionOffset = 1.0;  // S, left of the island's base
constexpr double kWidthFromJoint = 0.8;       // Sw, just beyond the inlet's joint
constexpr double kRoadDimensionInset = 1.5;   // Sd, before the picture's right edge
constexpr double kLabelRoom = 0.75;           // a dimension line below the middle of its lane
constexpr double kAxisOvershoot = 0.5;        // the axis starts inside the roundabout
const ZcGeVector3d kCornerLeader{-1.0, -0.7, 0.0};  // R1, out into the roundabout

// Takes both lines at the same x, extended if needed: an island side at y 2 and a roadway edge at
// y 6 give 4.
double LaneMiddle(const AxisLine& island, const AxisLine& edge, double x)
{
    return (PointAt(island, x).y + PointAt(edge, x).y) / 2.0;
}

// The radius through an arc's middle, pointing away from the axis, where its label has room.
ZcGeVector3d AwayFromAxis(const SegmentArc& arc)
{
    const ZcGePoint3d middle = MiddleOf(arc);
    const ZcGeVector3d radial = (middle - ZcGePoint3d{arc.centre.x, arc.centre.y, 0.0}).normal();
    // The product is negative when the radius points back towards the axis. For a middle at y -3
    // and a radial y of 0.5 it is -1.5, so the radius is flipped; with -0.5 it stays.
    return radial.y * middle.y < 0 ? -radial : radial;
}

void DrawConstruction(SketchDrawing& drawing, const ConstructionView& construction)
{
    for (const IslandPolyline& island : construction.polylines())
        drawing.add(MakeDbPolyline(island), SketchLayer::Construction);
}

// The road the roadway edges lead into, on to the picture's edge.
void DrawRoad(SketchDrawing& drawing, const ConstructionView& construction)
{
    for (const std::size_t edge : {construction.layout().inlet, construction.layout().outlet}) {
        // Either end of an edge may be the one at the road, depending on the way its polyline
        // runs, so the end farther along x is taken.
        const std::size_t last = construction.polylines()[edge].vertices.size() - 1;
        // Must be a copy, not a reference: std::max returns a reference to one of two temporary
        // points that are gone after this statement.
        const ZcGePoint3d roadEnd =
            std::max(construction.vertex(edge, 0), construction.vertex(edge, last),
                     [](const auto& a, const auto& b) { return a.x < b.x; });
        drawing.add(std::make_unique<ZcDbLine>(roadEnd,
                                               ZcGePoint3d{kPictureWindow.maxX, roadEnd.y, 0.0}),
                    SketchLayer::Construction);
    }
}

// The roundabout's circle across the picture's height, its radius R pointing into the
// roundabout halfway between the axis and the inlet's joint, and the arm's axis.
void DrawRoundabout(SketchDrawing& drawing, const ConstructionView& construction,
                    const IslandParameters& parameters)
{
    // The negative distance puts the centre one radius behind the arm's start, so the circle
    // passes through that start.
    const ZcGePoint3d centre = PointAlong(kArmStart, kArmToward, -parameters.R);
    const double halfHeight = std::max(-kPictureWindow.minY, kPictureWindow.maxY);
    // The angle at which the circle leaves the window: a half height of 10 and a radius of 20 give
    // 30 degrees to each side. For a radius smaller than the half height the ratio is held at 1,
    // which draws a half circle; without that asin would return NaN.
    const double sweep = std::asin(std::min(1.0, halfHeight / parameters.R));
    drawing.add(std::make_unique<ZcDbArc>(centre, parameters.R, -sweep, sweep),
                SketchLayer::Construction);

    // The joint is an arc, but only the ends of its chord matter here, and the start is the end
    // nearer the roundabout.
    const ZcGePoint3d inletJoint = construction.line(construction.layout().inletJoint).start;
    // The centre lies on the axis, so the axis is at angle 0 and halving the joint's angle gives
    // the way between: a joint at 30 degrees puts the leader at 15.
    const double angle = std::atan2(inletJoint.y - centre.y, inletJoint.x - centre.x) / 2.0;
    const ZcGePoint3d onCircle = PolarPoint(centre, parameters.R, angle);
    AddLeader(drawing, onCircle, centre - onCircle, "R");

    drawing.add(std::make_unique<ZcDbLine>(ZcGePoint3d{kArmStart.x - kAxisOvershoot, 0.0, 0.0},
                                           ZcGePoint3d{kPictureWindow.maxX, 0.0, 0.0}),
                SketchLayer::Axis);
}

void MarkWidths(SketchDrawing& drawing, const ConstructionView& construction,
                const IslandParameters& parameters)
{
    const SketchLayout& layout = construction.layout();
    const double halfWidth = parameters.S / 2.0;
    // The base of the island is at the arm's start, half of S on each side of the axis; the
    // dimension stands left of it, joined by two extension lines.
    const double baseX = kArmStart.x - kBaseDimensionOffset;
    AddExtensionLine(drawing, {kArmStart.x, halfWidth, 0.0}, {baseX, halfWidth, 0.0});
    AddExtensionLine(drawing, {kArmStart.x, -halfWidth, 0.0}, {baseX, -halfWidth, 0.0});
    AddDimension(drawing, {baseX, -halfWidth, 0.0}, {baseX, halfWidth, 0.0}, "S", Beside::Left);

    const AxisLine inletEdge = construction.line(layout.inletEdge);
    const ZcGePoint3d onInlet = PointAt(inletEdge, inletEdge.start.x + kWidthFromJoint);
    const AxisLine islandLeft = construction.line(layout.islandLeft);
    // Measured from the foot of the perpendicular on the island's side, so the dimension stands
    // square to that side even where the edge is not parallel to it.
    AddDimension(drawing, FootOnLine(onInlet, islandLeft.start, islandLeft.end), onInlet, "Sw",
                 Beside::Left);

    // The layout names its own pair of segments for Su, separate from the outlet edge and island
    // side that MarkLengths uses for the lane.
    const AxisLine outletEdge = construction.line(layout.outletMeasured);
    const ZcGePoint3d onOutlet = outletEdge.start + (outletEdge.end - outletEdge.start) / 2.0;
    const AxisLine islandRight = construction.line(layout.outletMeasuredFrom);
    AddDimension(drawing, FootOnLine(onOutlet, islandRight.start, islandRight.end), onOutlet,
                 "Su", Beside::Right);

    const double roadX = kPictureWindow.maxX - kRoadDimensionInset;
    // The label sits at three quarters of the line because the middle lies on the axis, whose line
    // would run through the text: with Sd 8 the label is at y 2.
    AddDimension(drawing, {roadX, -parameters.Sd / 2.0, 0.0}, {roadX, parameters.Sd / 2.0, 0.0},
                 "Sd", Beside::Left, 0.75);
}

// L in the outlet lane; the crossing L2 and the island after it L1 in the inlet lane.
void MarkLengths(SketchDrawing& drawing, const ConstructionView& construction,
                 const IslandParameters& parameters)
{
    const SketchLayout& layout = construction.layout();
    const ZcGePoint3d endBottom = construction.vertex(layout.lastPortion, layout.islandEndBottom);
    // The lane's middle is taken at half the x of the island's end and then lowered by the label's
    // room, so that the line and the text above it share the lane. A middle at y -4 puts the line
    // at -4.75.
    const double lengthY = LaneMiddle(construction.line(layout.islandRight),
                                      construction.line(layout.outletEdge), endBottom.x / 2.0) -
                           kLabelRoom;
    const ZcGePoint3d lengthFrom{kArmStart.x, lengthY, 0.0};
    const ZcGePoint3d lengthTo{endBottom.x, lengthY, 0.0};
    // The extension lines run straight across from the island's corners, so the dimension shows
    // the length along the axis whatever the slope of the sides.
    AddExtensionLine(drawing, {kArmStart.x, -parameters.S / 2.0, 0.0}, lengthFrom);
    AddExtensionLine(drawing, endBottom, lengthTo);
    AddDimension(drawing, lengthFrom, lengthTo, "L", Beside::Above);

    // In both types the first portion's third vertex is its top corner at the crossing, and the
    // last portion starts at its top corner beyond the crossing.
    const ZcGePoint3d crossingStart = construction.vertex(layout.firstPortion, 2);
    const ZcGePoint3d crossingEnd = construction.vertex(layout.lastPortion, 0);
    const ZcGePoint3d endTop = construction.vertex(layout.lastPortion, layout.islandEndTop);
    // One height for both dimensions, taken at the middle of the span they cover together, so that
    // they form a straight chain.
    const double chainY = LaneMiddle(construction.line(layout.islandLeft),
                                     construction.line(layout.inletEdge),
                                     (crossingStart.x + endTop.x) / 2.0) -
                          kLabelRoom;
    // The middle point ends L2 and starts L1, and they share its extension line.
    const ZcGePoint3d chain[] = {{crossingStart.x, chainY, 0.0},
                                 {crossingEnd.x, chainY, 0.0},
                                 {endTop.x, chainY, 0.0}};
    AddExtensionLine(drawing, crossingStart, chain[0]);
    AddExtensionLine(drawing, crossingEnd, chain[1]);
    AddExtensionLine(drawing, endTop, chain[2]);
    AddDimension(drawing, chain[0], chain[1], "L2", Beside::Above);
    AddDimension(drawing, chain[1], chain[2], "L1", Beside::Above);
}

void MarkRadii(SketchDrawing& drawing, const ConstructionView& construction)
{
    const SketchLayout& layout = construction.layout();
    // The corner takes a fixed direction instead of the radial one that markArc uses for the other
    // arcs.
    AddLeader(drawing, MiddleOf(construction.arc(layout.corner)), kCornerLeader, "R1");
    const auto markArc = [&](SegmentRef segment, const char* label) {
        const SegmentArc arc = construction.arc(segment);
        AddLeader(drawing, MiddleOf(arc), AwayFromAxis(arc), label);
    };
    markArc(layout.inletJoint, "Rw");
    markArc(layout.outletJoint, "Ru");
    // Each bend gets its own leader with the same label, since they share one radius; an empty
    // list adds none.
    for (const SegmentRef bend : layout.inletBends)
        markArc(bend, "Rw1");
    for (const SegmentRef bend : layout.outletBends)
        markArc(bend, "Ru1");
}

// A, written along its line halfway between the island's end and the line's end.
void MarkSlant(SketchDrawing& drawing, const ConstructionView& construction)
{
    const SketchLayout& layout = construction.layout();
    const AxisLine slant = construction.line(layout.slant);
    const double islandEnd = construction.vertex(layout.lastPortion, layout.islandEndTop).x;
    // The slant line may begin beside the island, so only the part past the island's end counts.
    // For a line from x 2 to x 20 and an island ending at 12, the label stands at 16.
    const double from = std::max(slant.start.x, islandEnd);
    // The line's ends are ordered by x, so the angle stays within a quarter turn of the axis and
    // the letter is not upside down.
    const double rotation = std::atan2(slant.end.y - slant.start.y, slant.end.x - slant.start.x);
    AddLabel(drawing, PointAt(slant, (from + slant.end.x) / 2.0), "A", Beside::Above, rotation);
}

IslandBuild Build(IslandType type, const IslandParameters& parameters)
{
    if (type == IslandType::Parallel)
        return BuildParallelIsland(parameters, kArmStart, kArmToward);
    return BuildTriangleIsland(parameters, kArmStart, kArmToward);
}

}  // namespace

// Returns null when the construction gives no polylines or they do not match the layout; the
// caller has to check for it.
std::unique_ptr<SketchDrawing> DrawIslandSketch(IslandType type)
{
    const IslandParameters parameters = PictureParameters(type);
    const IslandBuild build = Build(type, parameters);
    // Null when the build holds something other than polylines. The pointer leads into build, and
    // the view below keeps references to the polylines and the layout, so build must live until
    // the last mark is drawn.
    const auto* polylines = std::get_if<IslandPolylines>(&build);
    const SketchLayout& layout = LayoutOf(type);
    // The null test comes first because the others read through the pointer. The count must match
    // since the layout's indices are used without further checks, and a coordinate that is not
    // finite would spread into every mark derived from it.
    if (polylines == nullptr || polylines->size() != layout.polylineCount || !IsFinite(*polylines))
        return nullptr;
    const ConstructionView construction(*polylines, layout);
    auto drawing = std::make_unique<SketchDrawing>();
    DrawConstruction(*drawing, construction);
    DrawRoad(*drawing, construction);
    DrawRoundabout(*drawing, construction, parameters);
    MarkWidths(*drawing, construction, parameters);
    MarkLengths(*drawing, construction, parameters);
    MarkRadii(*drawing, construction);
    MarkSlant(*drawing, construction);
    return drawing;
}
