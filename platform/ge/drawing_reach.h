#pragma once

#include <cmath>

#include "platform/ge/point2d.h"
#include "platform/ge/point3d.h"

// The largest coordinate, distance or size a drawing holds. Farther out a plan is no longer
// drawn true (at 1e12 a double keeps about a fifth of a millimetre of a drawing in metres), and
// other programs refuse what is not finite.
constexpr double kDrawingReach = 1e12;

inline bool WithinDrawingReach(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kDrawingReach;
}

inline bool WithinDrawingReach(const ZcGePoint2d& p)
{
    return WithinDrawingReach(p.x) && WithinDrawingReach(p.y);
}

inline bool WithinDrawingReach(const ZcGePoint3d& p)
{
    return WithinDrawingReach(p.x) && WithinDrawingReach(p.y) && WithinDrawingReach(p.z);
}
