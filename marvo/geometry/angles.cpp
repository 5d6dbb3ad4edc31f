/*
 * Turns pairs of points into plan directions, converts angles and takes remainders; both
 * line-angle functions go through one helper and so agree on their range.
 */
#include "marvo/geometry/angles.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/ge/bulge.h"

namespace {

double DirectionOf(double dx, double dy)
{
    // atan2 answers from -pi to pi, so a negative angle gains a full turn: the direction (0, -1)
    // gives -pi/2 and becomes 3*pi/2.
    const double angle = std::atan2(dy, dx);
    return angle < 0.0 ? angle + 2.0 * Pi() : angle;
}

bool FitsInt32(double value)
{
    // NaN fails both comparisons.
    return value > static_cast<double>(std::numeric_limits<std::int32_t>::min()) - 1.0 &&
           value < static_cast<double>(std::numeric_limits<std::int32_t>::max()) + 1.0;
}

}  // namespace

double Pi() { return 4.0 * std::atan(1.0); }

double DegToRad(double degrees) { return degrees / 180.0 * Pi(); }

double QuarterTan(double angle) { return BulgeOfSweep(angle); }

double LineAngle(ZcGePoint3d from, ZcGePoint3d to) { return DirectionOf(to.x - from.x, to.y - from.y); }

double LineAngle2d(ZcGePoint2d from, ZcGePoint2d to)
{
    return DirectionOf(to.x - from.x, to.y - from.y);
}

bool HasPlanDirection(ZcGePoint3d from, ZcGePoint3d to)
{
    return from.x != to.x || from.y != to.y;
}

double FloatMod(double x, double y)
{
    const double quotient = x / y;
    if (!FitsInt32(quotient))
        return std::fmod(x, y);
    // The cast drops the fraction: -7 and 3 give -2, and -7 + 6 leaves -1. The range check must
    // come first, as casting a double that does not fit is undefined.
    const auto truncated = static_cast<std::int32_t>(quotient);
    return x - truncated * y;
}
