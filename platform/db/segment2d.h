#pragma once

#include <optional>
#include <vector>

#include "platform/ge/extents.h"
#include "platform/ge/point2d.h"

// Lengths below this are treated as zero: coincident points, vanished segments. Absolute, small
// enough for drawings in metres with national grid coordinates of seven digits.
inline constexpr double kGeomTol = 1e-8;

// One segment of a lightweight polyline: straight when the bulge is 0, otherwise a circular arc
// with bulge = tan(sweep / 4), positive counter-clockwise.
struct PathSegment {
    ZcGePoint2d start, end;
    double bulge = 0.0;
};

// The circle a segment lies on, with the signed angle it sweeps from its start.
struct SegmentArc {
    ZcGePoint2d centre;
    double radius = 0.0;
    double startAngle = 0.0;
    double sweep = 0.0;  // positive counter-clockwise, |sweep| < 2 pi
};

// A point found on a segment with its distance along the segment from the start.
struct SegmentPoint {
    ZcGePoint2d point;
    double distance = 0.0;
};

bool IsDegenerate(const PathSegment& s);
bool IsArc(const PathSegment& s);
// The arc of an arc segment; nullopt for straight or degenerate ones.
std::optional<SegmentArc> ArcOf(const PathSegment& s);
// The segment from the arc's start to its end.
PathSegment SegmentOf(const SegmentArc& a);
ZcGePoint2d ArcPointAt(const SegmentArc& a, double angleFromStart);

double SegmentLength(const PathSegment& s);
ZcGePoint2d SegmentPointAt(const PathSegment& s, double distance);

// The point of the segment nearest to p. With extension a straight segment continues beyond the
// flagged ends and an arc becomes its full circle; the distance of a point beyond the start is
// then negative.
SegmentPoint SegmentClosestPoint(const PathSegment& s, const ZcGePoint2d& p,
                                 bool extendStart = false, bool extendEnd = false);

// Where the line or circle that carries a segment meets that of another: lines unbounded, arcs
// as their full circles. Tangent contact gives one point; parallel lines and concentric circles
// none.
std::vector<ZcGePoint2d> CarrierIntersections(const PathSegment& a, const PathSegment& b);

// Points where two segments cross or touch, each once. Overlapping collinear segments or arcs of
// the same circle give none.
std::vector<ZcGePoint2d> IntersectSegments(const PathSegment& a, const PathSegment& b);

// The box around the segment, extreme points of an arc included.
void AddSegmentExtents(const PathSegment& s, double z, ZcDbExtents& ext);

// Appends p unless a point within kGeomTol is already there.
void AddDistinctPoint(std::vector<ZcGePoint2d>& points, const ZcGePoint2d& p);
