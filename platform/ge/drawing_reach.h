#pragma once

#include <cmath>

// The largest coordinate, distance or size a drawing holds. Beyond it other programs lose the
// millimetres of a plan or refuse the file.
constexpr double kDrawingReach = 1e12;

inline bool WithinDrawingReach(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kDrawingReach;
}
