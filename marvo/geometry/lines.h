#pragma once

#include "marvo/geometry/point_array.h"
#include "platform/ge/point2d.h"
#include "platform/ge/point3d.h"

// "Line" is the infinite line through a and b; a and b must differ.

// Distance of p from the line by the cosine rule. A point whose distance from a differs from
// the length of its projection by at most 0.00001 counts as on the line (exactly 0).
double DistanceToLine(ZcGePoint3d p, ZcGePoint3d a, ZcGePoint3d b);
double DistanceToLine2d(ZcGePoint2d p, ZcGePoint2d a, ZcGePoint2d b);
// The foot of the perpendicular from p; a point on the line is its own foot.
ZcGePoint3d FootOnLine(ZcGePoint3d p, ZcGePoint3d a, ZcGePoint3d b);
// [a', b']: the segment moved by distance at right angles towards the side where `side` lies,
// which must not be on the line.
PointArray OffsetSegment(ZcGePoint3d a, ZcGePoint3d b, ZcGePoint3d side, double distance);
