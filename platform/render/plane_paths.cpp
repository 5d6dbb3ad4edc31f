/*
 * Builds the plane paths the renderer draws and turns them back into points. Arcs and circles
 * become vertices whose bulge describes the segment to the next vertex, and polygons get bulge 0.
 * FlattenPath goes the other way and samples the arcs of a path into points. The functions keep no
 * state.
 */
#include "platform/render/plane_paths.h"

#include <cmath>
#include <numbers>

#include "platform/db/ocs.h"
#include "platform/db/segment2d.h"
#include "platform/ge/bulge.h"

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

// Takes the x and y rows of the matrix's first two columns, so depth is dropped. There is no
// offset, because both systems share their origin. A normal of (0, 0, -1) gives a mirrored x axis.
Affine2d OcsToWorld(const ZcGeVector3d& normal)
{
    const ZcGeMatrix3d m = OcsToWcs(normal);
    return {m.entry[0][0], m.entry[1][0], m.entry[0][1], m.entry[1][1], 0.0, 0.0};
}

Path2d ArcPath(const ZcGePoint2d& centre, double radius, double startAngle, double sweep)
{
    // The small tolerance keeps rounding from adding a piece: a full turn stays at 2 pieces, and a
    // sweep of 1.5 pi gives 2 pieces of 0.75 pi. A zero sweep still gives one piece.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / std::numbers::pi - 1e-9)));
    const double step = sweep / pieces;
    Path2d path;
    for (int i = 0; i <= pieces; ++i) {
        const double angle = startAngle + step * i;
        const ZcGePoint2d p{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        // A bulge belongs to the segment after its vertex, so the last vertex has none.
        path.vertices.push_back({p, i < pieces ? BulgeOfSweep(step) : 0.0});
    }
    return path;
}

Path2d CirclePath(const ZcGePoint2d& centre, double radius)
{
    Path2d path = ArcPath(centre, radius, 0.0, kTwoPi);
    // The arc comes back to its start, so the repeated third vertex goes. Closing the path lets
    // the second half turn run from vertex 1 to vertex 0.
    path.vertices.pop_back();
    path.closed = true;
    return path;
}

Path2d PolygonPath(const std::vector<ZcGePoint2d>& points, bool closed)
{
    Path2d path;
    path.closed = closed;
    for (const auto& p : points) path.vertices.push_back({p, 0.0});
    return path;
}

std::vector<ZcGePoint2d> FlattenPath(const Path2d& path, double maxStep)
{
    std::vector<ZcGePoint2d> points;
    const int count = SegmentCount(path);
    // A path with a vertex but no segment still yields its one point.
    if (count == 0 && !path.vertices.empty()) points.push_back(path.vertices.front().point);
    for (int i = 0; i < count; ++i) {
        const PathSegment segment = SegmentAt(path, i);
        points.push_back(segment.start);
        const auto arc = ArcOf(segment);
        if (!arc) continue;
        // At least two steps, so that a shallow arc keeps a point off its chord. Half a turn at a
        // maxStep of 0.5 gives 7 steps, which is 6 inner points.
        const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(arc->sweep) / maxStep)));
        for (int k = 1; k < steps; ++k) points.push_back(ArcPointAt(*arc, std::abs(arc->sweep) * k / steps));
    }
    // Segments add only their starts, so an open path still lacks its final end.
    if (count > 0 && !path.closed) points.push_back(SegmentAt(path, count - 1).end);
    return points;
}
