#pragma once

#include "platform/ge/point2d.h"

// The arc of a polyline segment from start to end is given by its bulge, tan(sweep / 4): positive
// counter-clockwise, 1 a half circle, 0 straight. The one place that turns sweeps, arcs and
// bulges into each other.

double BulgeOfSweep(double sweep);
double SweepOfBulge(double bulge);

// The counter-clockwise sweep from one direction to another, in (0, 2 pi]: the same direction is
// a full turn.
double CounterClockwiseSweep(double startAngle, double endAngle);

struct BulgeCircle {
    ZcGePoint2d centre;
    double radius = 0.0;
};
// The circle of the arc from start to end with that bulge; not finite for a bulge of 0 or ends
// that coincide.
BulgeCircle CircleOfBulge(const ZcGePoint2d& start, const ZcGePoint2d& end, double bulge);

// The bulge of the arc from start through middle to end; for three points on one line 0 when the
// middle lies between the ends, a full turn otherwise.
double BulgeThrough(const ZcGePoint2d& start, const ZcGePoint2d& middle, const ZcGePoint2d& end);
// The bulge of the arc that leaves start in the direction given (radians) and ends at end; an end
// straight behind the start is a full turn.
double BulgeLeaving(const ZcGePoint2d& start, double direction, const ZcGePoint2d& end);
// The bulge of the arc about centre counter-clockwise from start to the direction of toward.
double BulgeAbout(const ZcGePoint2d& start, const ZcGePoint2d& centre, const ZcGePoint2d& toward);
