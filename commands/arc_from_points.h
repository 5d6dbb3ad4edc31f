#pragma once

#include <optional>

#include "platform/ge/point2d.h"

// An arc of the user plane from start to end: its bulge (tan of a quarter of the sweep, positive
// counter-clockwise) and the circle it lies on.
struct PlaneArc {
    ZcGePoint2d start, end, centre;
    double radius = 0.0;
    double bulge = 0.0;
};

// The arcs that ARC and PLINE make from the points a user gives, in user coordinates. None after
// a line that says why there is no such arc.

// From start through middle to end.
std::optional<PlaneArc> ArcThroughPoints(const ZcGePoint2d& start, const ZcGePoint2d& middle, const ZcGePoint2d& end);
// About centre counter-clockwise from start to the direction of toward; it ends there at the
// start's distance from the centre.
std::optional<PlaneArc> ArcAboutCentre(const ZcGePoint2d& start, const ZcGePoint2d& centre, const ZcGePoint2d& toward);
// Leaving start in the direction given (radians) and ending at end, which differs from start; an
// end straight ahead gives a straight segment (bulge 0, no circle).
std::optional<PlaneArc> ArcLeaving(const ZcGePoint2d& start, double direction, const ZcGePoint2d& end);
