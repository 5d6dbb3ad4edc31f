#pragma once

#include "marvo/geometry/point_array.h"
#include "platform/ge/point3d.h"

// Lines are infinite, through two points each, and meet in the XY plane.

// True when the lines a1a2 and b1b2 are too near parallel to meet: the cross product of their
// direction vectors is at most 1e-9, an absolute bound.
bool LinesParallel(ZcGePoint3d a1, ZcGePoint3d a2, ZcGePoint3d b1, ZcGePoint3d b2);
// The meeting point, z following line a; parallel lines give the origin.
ZcGePoint3d LineIntersection(ZcGePoint3d a1, ZcGePoint3d a2, ZcGePoint3d b1, ZcGePoint3d b2);
// The crossings of the line ab with the circle, ordered from a towards the foot of the centre;
// a line within 0.0001 of tangent gives the single foot. A line missing the circle gives
// non-finite points, and a must not be the foot.
PointArray LineCircleIntersection(ZcGePoint3d centre, double radius, ZcGePoint3d a,
                                  ZcGePoint3d b);
// [centre, tangent point on line a, tangent point on line b] of the circle of the radius
// touching both lines, in the angle between them that holds `side`.
PointArray FilletCentre(ZcGePoint3d a1, ZcGePoint3d a2, ZcGePoint3d b1, ZcGePoint3d b2,
                        double radius, ZcGePoint3d side);
