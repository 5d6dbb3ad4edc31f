#pragma once

#include "platform/ge/point2d.h"
#include "platform/ge/point3d.h"

// Angles are radians, counter-clockwise from the world X axis; directions lie in [0, 2*pi).

double Pi();
double DegToRad(double degrees);
// The bulge of a polyline arc that sweeps the given angle (negative: clockwise).
double QuarterTan(double angle);
// Direction of from->to in the XY plane; z is ignored. Coincident points give 0.
double LineAngle(ZcGePoint3d from, ZcGePoint3d to);
double LineAngle2d(ZcGePoint2d from, ZcGePoint2d to);
// Whether from->to has a direction in the XY plane: the points differ in x or y.
bool HasPlanDirection(ZcGePoint3d from, ZcGePoint3d to);
// x - t*y with t = x/y truncated to a 32-bit integer; the sign follows x. A quotient outside
// the 32-bit range falls back to the exact remainder.
double FloatMod(double x, double y);
