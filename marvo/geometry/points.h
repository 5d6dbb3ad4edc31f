#pragma once

#include "platform/ge/point2d.h"
#include "platform/ge/point3d.h"
#include "platform/ge/vector3d.h"

// Points and vectors built from points. Coincident points have no direction: the unit vectors
// between them are not finite, and callers keep away from that.

// The point at distance along angle from base; z comes from base.
ZcGePoint3d PolarPoint(ZcGePoint3d base, double distance, double angle);
ZcGePoint2d PolarPoint2d(ZcGePoint2d base, double distance, double angle);
ZcGeVector3d VectorBetween(ZcGePoint3d from, ZcGePoint3d to);
ZcGeVector3d UnitVectorBetween(ZcGePoint3d from, ZcGePoint3d to);
// The unit direction from->to turned a quarter turn counter-clockwise: its left side.
ZcGeVector3d PerpendicularUnit(ZcGePoint3d from, ZcGePoint3d to);
// The point at distance from `from` towards `toward` (behind `from` when negative); a zero
// distance returns `from` even when the two points coincide.
ZcGePoint3d PointAlong(ZcGePoint3d from, ZcGePoint3d toward, double distance);
// Whether a drawing can hold the point: x and y finite and within ±1e12 of the origin.
bool WithinDrawingReach(ZcGePoint2d p);
