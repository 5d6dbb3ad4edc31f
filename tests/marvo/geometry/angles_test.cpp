/*
 * Checks the angle helpers against values worked out by hand: degrees to radians, the bulge of a
 * sweep, the direction of a line and a truncating modulo. The tests stand alone and share nothing
 * but kPi. Tables hold the edge cases, so a new one needs only a new row.
 */
#include "marvo/geometry/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(Angles, PiAndDegrees)
{
    EXPECT_DOUBLE_EQ(Pi(), kPi);
    EXPECT_DOUBLE_EQ(DegToRad(180), Pi());
    EXPECT_DOUBLE_EQ(DegToRad(15), 0.2617993877991494);
}

// The bulge is the tangent of a quarter of the sweep: a half turn gives tan 45° = 1, a clockwise
// quarter turn tan(-22.5°) = -0.41421356.
TEST(Angles, QuarterTanIsTheBulgeOfTheSweep)
{
    EXPECT_DOUBLE_EQ(QuarterTan(kPi), 1.0);
    EXPECT_NEAR(QuarterTan(-kPi / 2), -0.41421356, 1e-8);
    EXPECT_EQ(QuarterTan(0), 0.0);
}

TEST(Angles, LineAngleIsNeverNegativeAndIgnoresZ)
{
    struct Case {
        ZcGePoint3d from, to;
        double angle;
    };
    // Directions a hair below the x axis test the wrap by a full turn, which must stay under 2π;
    // coincident points give 0.
    const Case cases[] = {
        {{0, 0, 5}, {0, -1, -3}, 3 * kPi / 2},
        {{1, 1, 0}, {2, 1, 0}, 0},
        {{1, 1, 0}, {0, 2, 0}, 3 * kPi / 4},
        {{0, 0, 0}, {-1, -1e-300, 0}, kPi},
        {{0, 0, 0}, {1, -1e-12, 0}, 2 * kPi - 1e-12},
        {{3, 3, 0}, {3, 3, 9}, 0},
    };
    for (const Case& c : cases) {
        const double angle = LineAngle(c.from, c.to);
        EXPECT_NEAR(angle, c.angle, 1e-15);
        EXPECT_GE(angle, 0.0);
        EXPECT_LT(angle, 2 * kPi);
        EXPECT_EQ(LineAngle2d(c.from.to2d(), c.to.to2d()), angle);
    }
}

TEST(Angles, FloatModTruncatesTheQuotient)
{
    struct Case {
        double x, y, remainder;
    };
    // The remainder takes the sign of x: -7 / 3 truncates to -2, leaving -7 + 6 = -1.
    const Case cases[] = {
        {7.5, 2, 1.5}, {-7, 3, -1}, {7, -3, 1}, {6, 3, 0}, {0.5, 2, 0.5},
        // Quotients beyond 32 bits fall back to the exact remainder.
        {1e12 + 0.5, 1, 0.5}, {-1e12 - 0.5, 1, -0.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FloatMod(c.x, c.y), c.remainder) << c.x << " mod " << c.y;
    EXPECT_TRUE(std::isnan(FloatMod(1, 0)));
}

}  // namespace
