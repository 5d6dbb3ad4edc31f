#include "platform/ge/bulge.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double DirectionFrom(const ZcGePoint2d& from, const ZcGePoint2d& to)
{
    return std::atan2(to.y - from.y, to.x - from.x);
}

}  // namespace

double BulgeOfSweep(double sweep) { return std::tan(sweep / 4.0); }

double SweepOfBulge(double bulge) { return 4.0 * std::atan(bulge); }

double CounterClockwiseSweep(double startAngle, double endAngle)
{
    const double sweep = std::fmod(endAngle - startAngle, kTwoPi);
    return sweep <= 0.0 ? sweep + kTwoPi : sweep;
}

BulgeCircle CircleOfBulge(const ZcGePoint2d& start, const ZcGePoint2d& end, double bulge)
{
    const double chordX = end.x - start.x, chordY = end.y - start.y;
    const double length = std::hypot(chordX, chordY);
    const double unitX = chordX * (1.0 / length), unitY = chordY * (1.0 / length);
    // From the chord's middle to the left (counter-clockwise arcs) or right.
    const double across = length * (1.0 - bulge * bulge) / (4.0 * bulge);
    return {{start.x + chordX * 0.5 + -unitY * across, start.y + chordY * 0.5 + unitX * across},
            length * (1.0 + bulge * bulge) / (4.0 * std::abs(bulge))};
}

double BulgeThrough(const ZcGePoint2d& start, const ZcGePoint2d& middle, const ZcGePoint2d& end)
{
    const double ax = start.x - middle.x, ay = start.y - middle.y;
    const double bx = end.x - middle.x, by = end.y - middle.y;
    // The angle at the middle is half of what the arc leaves out of the full turn.
    const double cross = ax * by - ay * bx;
    const double angleAtMiddle = std::atan2(std::abs(cross), ax * bx + ay * by);
    const double sweep = 2.0 * (std::numbers::pi - angleAtMiddle);
    // The middle right of start->end: the arc turns counter-clockwise.
    return BulgeOfSweep(cross < 0.0 ? sweep : -sweep);
}

double BulgeLeaving(const ZcGePoint2d& start, double direction, const ZcGePoint2d& end)
{
    // The chord turns from the tangent by half the sweep.
    double turn = std::remainder(DirectionFrom(start, end) - direction, kTwoPi);
    if (turn <= -std::numbers::pi)
        turn += kTwoPi;
    return BulgeOfSweep(2.0 * turn);
}

double BulgeAbout(const ZcGePoint2d& start, const ZcGePoint2d& centre, const ZcGePoint2d& toward)
{
    return BulgeOfSweep(CounterClockwiseSweep(DirectionFrom(centre, start), DirectionFrom(centre, toward)));
}
