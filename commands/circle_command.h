#pragma once

#include <optional>

#include "platform/ge/point3d.h"

// CIRCLE: a centre and a radius (or, by the keyword Diameter, a diameter); 2P: the two ends of a
// diameter; 3P: three points on the circle. A radius that is not more than zero, or three points
// on one line, draw nothing and say why.
void CircleCommand();

// The circle through three points of a plane (their z is the first's): its centre, none when
// the points are on one line or two of them coincide.
std::optional<ZcGePoint3d> CentreThrough(const ZcGePoint3d& a, const ZcGePoint3d& b, const ZcGePoint3d& c);
