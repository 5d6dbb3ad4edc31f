/*
 * Measures and queries a path of straight and arc segments, leaving the geometry of each segment
 * to helpers. SegmentCount and SegmentAt define the walk along the path, closing segment included,
 * and the length, area, distance, intersection and extents functions follow it. Positions are
 * given as the distance from the path's start.
 */
#include "platform/db/path2d.h"

#include <algorithm>
#include <cmath>

namespace {

// Distances this far beyond the ends of a path still name its end points.
constexpr double kDistanceTol = 1e-9;

}  // namespace

int SegmentCount(const Path2d& path)
{
    const int n = static_cast<int>(path.vertices.size());
    if (n < 2) return 0;
    return path.closed ? n : n - 1;
}

// The index must be below SegmentCount. The modulo serves the closing segment: with 4 vertices,
// index 3 runs from v[3] back to v[0]. The bulge is that of the vertex the segment leaves.
PathSegment SegmentAt(const Path2d& path, int index)
{
    const auto& v = path.vertices;
    const PathVertex& from = v[index];
    const PathVertex& to = v[(index + 1) % v.size()];
    return {from.point, to.point, from.bulge};
}

double PathLength(const Path2d& path)
{
    double length = 0.0;
    for (int i = 0; i < SegmentCount(path); ++i) length += SegmentLength(SegmentAt(path, i));
    return length;
}

double PathArea(const Path2d& path)
{
    // The trapezoids under the chords, and for an arc the segment between its chord and itself.
    const auto under = [](const PathSegment& s) {
        // Signed, positive for a counterclockwise path: the unit square from the origin gives 0,
        // 0.5, 0.5 and 0, in all 1.
        double area = (s.start.x * s.end.y - s.end.x * s.start.y) / 2;
        if (const std::optional<SegmentArc> arc = ArcOf(s))
            area += arc->radius * arc->radius * (arc->sweep - std::sin(arc->sweep)) / 2;
        return area;
    };
    double area = 0.0;
    for (int i = 0; i < SegmentCount(path); ++i) area += under(SegmentAt(path, i));
    // An open path is measured as if one more segment led from its end to its start.
    if (!path.closed) area += under({PathEnd(path), PathStart(path)});
    return area;
}

ZcGePoint2d PathStart(const Path2d& path)
{
    return path.vertices.empty() ? ZcGePoint2d() : path.vertices.front().point;
}

ZcGePoint2d PathEnd(const Path2d& path)
{
    if (path.vertices.empty()) return {};
    return path.closed ? path.vertices.front().point : path.vertices.back().point;
}

std::optional<ZcGePoint2d> PathPointAtDistance(const Path2d& path, double distance)
{
    // The tolerance grows with the path, as rounding in the summed lengths does: a length of 999
    // gives 1e-6.
    const double tol = kDistanceTol * (1.0 + PathLength(path));
    if (path.vertices.empty() || distance < -tol) return std::nullopt;
    double remaining = distance < 0.0 ? 0.0 : distance;
    for (int i = 0; i < SegmentCount(path); ++i) {
        const PathSegment s = SegmentAt(path, i);
        const double length = SegmentLength(s);
        // For segments of length 3 and 4, distance 5 leaves 2 to go along the second.
        if (remaining <= length) return SegmentPointAt(s, remaining);
        remaining -= length;
    }
    // What is left here is an overshoot: within the tolerance it names the end point, beyond it no
    // point.
    if (remaining > tol) return std::nullopt;
    return PathEnd(path);
}

std::optional<SegmentPoint> PathClosestPoint(const Path2d& path, const ZcGePoint2d& p, bool extend)
{
    if (path.vertices.empty()) return std::nullopt;
    // Starting from the path's start gives a path of one vertex an answer too.
    SegmentPoint best{PathStart(path), 0.0};
    double bestGap = p.distanceTo(best.point);
    double before = 0.0;
    const int count = SegmentCount(path);
    for (int i = 0; i < count; ++i) {
        const PathSegment s = SegmentAt(path, i);
        // Only the free ends of an open path may be extended; a path of one segment has both.
        const bool extendStart = extend && !path.closed && i == 0;
        const bool extendEnd = extend && !path.closed && i == count - 1;
        const SegmentPoint found = SegmentClosestPoint(s, p, extendStart, extendEnd);
        const double gap = p.distanceTo(found.point);
        // The strict comparison keeps the earlier find on a tie, so the start of a closed path
        // reports distance 0 and not the full length.
        if (gap < bestGap) {
            best = {found.point, before + found.distance};
            bestGap = gap;
        }
        before += SegmentLength(s);
    }
    return best;
}

std::optional<double> PathDistanceAtPoint(const Path2d& path, const ZcGePoint2d& p, double tol)
{
    const auto found = PathClosestPoint(path, p);
    if (!found || found->point.distanceTo(p) > tol) return std::nullopt;
    return found->distance;
}

std::vector<ZcGePoint2d> IntersectPaths(const Path2d& a, const Path2d& b)
{
    std::vector<ZcGePoint2d> points;
    for (int i = 0; i < SegmentCount(a); ++i) {
        const PathSegment along = SegmentAt(a, i);
        std::vector<SegmentPoint> found;
        for (int j = 0; j < SegmentCount(b); ++j)
            for (const ZcGePoint2d& p : IntersectSegments(along, SegmentAt(b, j)))
                found.push_back({p, SegmentClosestPoint(along, p).distance});
        // The outer loop follows a, so sorting within each of its segments puts all points in
        // order along a. A crossing at a joint can be found for both neighbouring segments, hence
        // AddDistinctPoint.
        std::ranges::sort(found, {}, &SegmentPoint::distance);
        for (const SegmentPoint& p : found) AddDistinctPoint(points, p.point);
    }
    return points;
}

ZcDbExtents PathExtents(const Path2d& path, double z)
{
    ZcDbExtents ext;
    for (const PathVertex& v : path.vertices) ext.addPoint({v.point.x, v.point.y, z});
    // The vertices do not bound an arc that bulges past its ends, so each segment adds its own
    // extents.
    for (int i = 0; i < SegmentCount(path); ++i) AddSegmentExtents(SegmentAt(path, i), z, ext);
    return ext;
}
