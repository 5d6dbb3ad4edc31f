/*
 * Checks the functions that get an arc's bulge from its sweep, three of its points, its start
 * tangent or its centre, and those that lead back to a sweep or a circle. A bulge is the tangent
 * of a quarter of the sweep, positive for counter-clockwise arcs. Tables of arcs with known
 * answers are compared within a small tolerance, so that rounding passes and a wrong sign or side
 * does not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/ge/bulge.h"

namespace {

constexpr double kPi = std::numbers::pi;
const double kQuarter = std::tan(kPi / 8);  // the bulge of a quarter circle

TEST(Bulge, IsTheTangentOfAQuarterOfTheSweepAndBack)
{
    const struct {
        double sweep, bulge;
    } cases[] = {{kPi, 1.0}, {-kPi / 2, -kQuarter}, {0.0, 0.0}, {3 * kPi / 2, std::tan(3 * kPi / 8)}};
    for (const auto& c : cases) {
        EXPECT_NEAR(BulgeOfSweep(c.sweep), c.bulge, 1e-15) << c.sweep;
        EXPECT_NEAR(SweepOfBulge(c.bulge), c.sweep, 1e-15) << c.bulge;
    }
}

TEST(Bulge, CounterClockwiseSweepIsAboveZeroAndAtMostAFullTurn)
{
    EXPECT_NEAR(CounterClockwiseSweep(0, kPi / 2), kPi / 2, 1e-15);
    EXPECT_NEAR(CounterClockwiseSweep(kPi / 2, 0), 3 * kPi / 2, 1e-15);
    // The end is a whole turn past the start here and equal to it in the next line. Both must give
    // 2 pi and not 0, as the result lies above zero.
    EXPECT_NEAR(CounterClockwiseSweep(-kPi / 4, 7 * kPi / 4), 2 * kPi, 1e-15);
    EXPECT_NEAR(CounterClockwiseSweep(1, 1), 2 * kPi, 1e-15);
}

TEST(Bulge, CircleOfBulgeHasItsCentreLeftOfCounterClockwiseArcs)
{
    const struct {
        ZcGePoint2d start, end;
        double bulge;
        ZcGePoint2d centre;
        double radius;
    } cases[] = {
        {{0, 0}, {2, 0}, 1.0, {1, 0}, 1.0},
        {{0, 0}, {2, 0}, -1.0, {1, 0}, 1.0},
        {{0, 0}, {2, 0}, 0.5, {1, 0.75}, 1.25},
        {{0, 0}, {2, 0}, -0.5, {1, -0.75}, 1.25},
        {{5, 5}, {5, 7}, kQuarter, {4, 6}, std::sqrt(2.0)},
    };
    // For the chord of length 2 and bulge 0.5 the arc rises 0.5 above its chord and the radius is
    // 1.25, so the centre is 1.25 - 0.5 = 0.75 off the chord. The sign of the bulge picks the
    // side.
    for (const auto& c : cases) {
        const BulgeCircle circle = CircleOfBulge(c.start, c.end, c.bulge);
        EXPECT_NEAR(circle.centre.x, c.centre.x, 1e-12) << c.bulge;
        EXPECT_NEAR(circle.centre.y, c.centre.y, 1e-12) << c.bulge;
        EXPECT_NEAR(circle.radius, c.radius, 1e-12) << c.bulge;
    }
}

// The same arcs told three ways: through a middle point, by the tangent at the start, about the
// centre counter-clockwise.
TEST(Bulge, OfAnArcThroughThreePointsByItsTangentOrAboutItsCentre)
{
    const struct {
        const char* name;
        ZcGePoint2d start, middle, end;
        double tangent;  // direction at the start
        ZcGePoint2d centre;
        double bulge;
    } cases[] = {
        {"half circle counter-clockwise", {-1, 0}, {0, -1}, {1, 0}, -kPi / 2, {0, 0}, 1.0},
        {"half circle clockwise", {-1, 0}, {0, 1}, {1, 0}, kPi / 2, {0, 0}, -1.0},
        {"quarter counter-clockwise", {1, 0}, {std::sqrt(0.5), std::sqrt(0.5)}, {0, 1}, kPi / 2, {0, 0}, kQuarter},
        {"three quarters counter-clockwise", {0, 1}, {0, -1}, {1, 0}, kPi, {0, 0}, std::tan(3 * kPi / 8)},
        {"quarter clockwise far from the origin", {100, 51}, {100 + std::sqrt(0.5), 50 + std::sqrt(0.5)},
         {101, 50}, 0.0, {100, 50}, -kQuarter},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(BulgeThrough(c.start, c.middle, c.end), c.bulge, 1e-12) << c.name;
        EXPECT_NEAR(BulgeLeaving(c.start, c.tangent, c.end), c.bulge, 1e-12) << c.name;
        // BulgeAbout goes counter-clockwise from its first point to its last. A clockwise arc is
        // therefore given from end to start, which turns the sign round.
        if (c.bulge > 0)
            EXPECT_NEAR(BulgeAbout(c.start, c.centre, c.end), c.bulge, 1e-12) << c.name;
        else
            EXPECT_NEAR(BulgeAbout(c.end, c.centre, c.start), -c.bulge, 1e-12) << c.name;
    }
}

TEST(Bulge, OfPointsOnOneLineIsStraightBetweenAndAFullTurnBeyond)
{
    EXPECT_EQ(BulgeThrough({0, 0}, {1, 0}, {2, 0}), 0.0);
    // The middle point lies beyond the end, so the sweep nears a full turn and the bulge nears the
    // tangent of pi/2, which has no bound. Either sign will do.
    EXPECT_GT(std::abs(BulgeThrough({0, 0}, {3, 0}, {2, 0})), 1e15);
    EXPECT_EQ(BulgeLeaving({0, 0}, 0.0, {2, 0}), 0.0);
    EXPECT_GT(std::abs(BulgeLeaving({0, 0}, 0.0, {-2, 0})), 1e15);
    // Toward a point farther out on the end's direction ends the arc on that direction.
    EXPECT_NEAR(BulgeAbout({1, 0}, {0, 0}, {0, 5}), kQuarter, 1e-15);
}

}  // namespace
