/*
 * Finds the point a click should jump to. FindSnap gathers the curves near the cursor once, then
 * lets the enabled finders in kFinders add their candidate points in turn, and stops at the first
 * kind that has one within the aperture. The finders do not check how far their points lie from
 * the cursor; FindSnap measures that for all of them.
 */
#include "hosts/studio/snaps/object_snaps.h"

#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "hosts/studio/snaps/snap_shapes.h"
#include "platform/db/object.h"
#include "platform/render/entity_index.h"

namespace {

using Shapes = std::span<const SnapShape>;
using Points = std::vector<ZcGePoint2d>;

void AddEndpoints(Shapes shapes, const SnapRequest&, Points& out)
{
    for (const SnapShape& shape : shapes) {
        // A circle has no ends: its vertices only mark where its path is cut into halves.
        if (shape.kind == ShapeKind::kCircle) continue;
        if (shape.kind == ShapeKind::kArc) {
            out.push_back(PathStart(shape.path));
            out.push_back(PathEnd(shape.path));
            continue;
        }
        for (const PathVertex& vertex : shape.path.vertices) out.push_back(vertex.point);
    }
}

void AddMidpoints(Shapes shapes, const SnapRequest&, Points& out)
{
    for (const SnapShape& shape : shapes) {
        if (shape.kind == ShapeKind::kCircle) continue;
        if (shape.kind == ShapeKind::kArc) {
            if (const auto middle = PathPointAtDistance(shape.path, PathLength(shape.path) / 2))
                out.push_back(*middle);
            continue;
        }
        for (int i = 0; i < SegmentCount(shape.path); ++i) {
            const PathSegment s = SegmentAt(shape.path, i);
            // A segment of no length would only repeat its vertex as a midpoint.
            if (!IsDegenerate(s)) out.push_back(SegmentPointAt(s, SegmentLength(s) / 2));
        }
    }
}

// Arcs and circles, and the arcs of polylines.
void AddCentres(Shapes shapes, const SnapRequest&, Points& out)
{
    for (const SnapShape& shape : shapes)
        for (int i = 0; i < SegmentCount(shape.path); ++i) {
            if (const auto arc = ArcOf(SegmentAt(shape.path, i))) out.push_back(arc->centre);
            if (shape.kind != ShapeKind::kPolyline) break;  // its halves share the centre
        }
}

// Each pair of shapes is tried once, and no shape against itself, so a polyline that crosses
// itself gives no point there. Curves from one block reference are separate shapes and do meet
// each other.
void AddIntersections(Shapes shapes, const SnapRequest&, Points& out)
{
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j)
            for (const ZcGePoint2d& p : IntersectPaths(shapes[i].path, shapes[j].path)) out.push_back(p);
}

// Feet of the perpendiculars from the base point on each segment: where the line from the base
// meets a straight segment square, or an arc along its radius.
void AddPerpendiculars(Shapes shapes, const SnapRequest& request, Points& out)
{
    if (!request.base) return;
    const ZcGePoint2d& base = *request.base;
    for (const SnapShape& shape : shapes)
        for (int i = 0; i < SegmentCount(shape.path); ++i) {
            const PathSegment s = SegmentAt(shape.path, i);
            if (IsDegenerate(s)) continue;
            // This foot may lie beyond the segment's ends; the check below drops it then. For a
            // segment from 0,0 to 10,0 and a base at 15,5 the foot is 15,0, which is 5 away from
            // the segment's nearest point 10,0, so it is not added.
            const SegmentPoint foot = SegmentClosestPoint(s, base, true, true);
            const auto arc = ArcOf(s);
            // The line from the base through an arc's centre meets the full circle twice, and the
            // second point is the first mirrored in the centre. With the centre at 0,0, radius 5
            // and the base at 20,0 the points are 5,0 and -5,0. A straight segment has one foot,
            // which then stands in both places.
            const ZcGePoint2d opposite =
                arc ? ZcGePoint2d{2 * arc->centre.x - foot.point.x, 2 * arc->centre.y - foot.point.y}
                    : foot.point;
            for (const ZcGePoint2d& p : {foot.point, opposite})
                if (SegmentClosestPoint(s, p).point.distanceTo(p) <= kGeomTol) AddDistinctPoint(out, p);
        }
}

void AddNearest(Shapes shapes, const SnapRequest& request, Points& out)
{
    for (const SnapShape& shape : shapes)
        if (const auto nearest = PathClosestPoint(shape.path, request.cursor)) out.push_back(nearest->point);
}

// The finders share one signature so that they fit in a table, which is why those that need
// neither cursor nor base still take the request.
struct SnapFinder {
    SnapKind kind;
    void (*add)(Shapes, const SnapRequest&, Points&);
};

// In priority order.
constexpr SnapFinder kFinders[] = {
    {SnapKind::kEndpoint, AddEndpoints},         {SnapKind::kMidpoint, AddMidpoints},
    {SnapKind::kCentre, AddCentres},             {SnapKind::kIntersection, AddIntersections},
    {SnapKind::kPerpendicular, AddPerpendiculars}, {SnapKind::kNearest, AddNearest},
};

// A coarse choice: the square reaches further than the aperture at its corners, and an entity
// found brings all its curves, near or not.
std::vector<SnapShape> ShapesNear(const EntityIndex& index, const SnapRequest& request)
{
    const ZcGePoint2d& c = request.cursor;
    const double r = request.aperture;
    std::vector<SnapShape> shapes;
    for (const ZcDbObjectId id : index.query({c.x - r, c.y - r, c.x + r, c.y + r, false}))
        for (SnapShape& shape : ShapesOf(id)) shapes.push_back(std::move(shape));
    return shapes;
}

}  // namespace

std::optional<SnapPoint> FindSnap(const EntityIndex& index, const SnapRequest& request)
{
    const ZcDbViewReading reading;
    if (!(request.aperture >= 0) || !std::isfinite(request.cursor.x) || !std::isfinite(request.cursor.y))
        return std::nullopt;
    const std::vector<SnapShape> shapes = ShapesNear(index, request);
    for (const SnapFinder& finder : kFinders) {
        if (!request.modes.has(finder.kind)) continue;
        Points points;
        finder.add(shapes, request, points);
        std::optional<SnapPoint> best;
        double bestDistance = request.aperture;
        for (const ZcGePoint2d& p : points) {
            const double distance = p.distanceTo(request.cursor);
            // A point exactly at the aperture still counts, and of two equally near the later one
            // wins.
            if (distance <= bestDistance) {
                best = SnapPoint{p, finder.kind};
                bestDistance = distance;
            }
        }
        // A higher kind wins even when a lower one is nearer: with an aperture of 5, an endpoint 4
        // away is taken before a nearest point 1 away.
        if (best) return best;
    }
    return std::nullopt;
}
