#pragma once

#include <optional>
#include <vector>

#include "platform/db/segment2d.h"
#include "platform/ge/extents.h"
#include "platform/ge/point2d.h"

// A plane path as a lightweight polyline holds it: segment i runs from vertex i to vertex i + 1,
// and from the last vertex back to the first when the path is closed; the bulge of vertex i
// shapes segment i. Lines, arcs, circles and leaders are paths too, so every curve query is
// written once. Zero-length segments are skipped by every query.
struct PathVertex {
    ZcGePoint2d point;
    double bulge = 0.0;
};

struct Path2d {
    std::vector<PathVertex> vertices;
    bool closed = false;
};

int SegmentCount(const Path2d& path);
PathSegment SegmentAt(const Path2d& path, int index);

double PathLength(const Path2d& path);
// The area the path encloses, counter-clockwise positive, arcs exactly; an open path is closed by
// a straight line from its end back to its start.
double PathArea(const Path2d& path);
ZcGePoint2d PathStart(const Path2d& path);
// The end point; the start again for a closed path.
ZcGePoint2d PathEnd(const Path2d& path);

// The point at a distance along the path from its start; nullopt outside [0, length] (with a
// small tolerance) or for a path without vertices.
std::optional<ZcGePoint2d> PathPointAtDistance(const Path2d& path, double distance);

// The point of the path nearest to p, with its distance along the path; the first of equally near
// points wins. With extension the first segment of an open path continues before its start and
// the last beyond its end (see SegmentClosestPoint). nullopt for a path without vertices.
std::optional<SegmentPoint> PathClosestPoint(const Path2d& path, const ZcGePoint2d& p,
                                             bool extend = false);

// The distance along the path of a point on it; nullopt when p is farther than tol from the path.
std::optional<double> PathDistanceAtPoint(const Path2d& path, const ZcGePoint2d& p,
                                          double tol = 1e-6);

// Where two paths cross or touch, each point once, in their order along the first path.
std::vector<ZcGePoint2d> IntersectPaths(const Path2d& a, const Path2d& b);

// The box of the path at height z, arcs' extreme points included.
ZcDbExtents PathExtents(const Path2d& path, double z);
