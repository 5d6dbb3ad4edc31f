/*
 * Checks the conversions between arcs and polyline bulges in both directions: from end points and
 * centre to a bulge, and from a bulge back to radius and centre. The 3D form must agree exactly
 * with the 2D one, whatever the z values. Each test is a table of hand-worked cases.
 */
#include "marvo/geometry/bulges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/marvo/geometry/expect_points.h"

namespace {

TEST(Bulges, ArcBulgeCwTakesTheClockwiseSweep)
{
    struct Case {
        ZcGePoint2d start, end, centre;
        double bulge;
    };
    // Clockwise from (1, 0) to (0, 1) is 270°, so the bulge is -tan 67.5° = -2.41421356.
    const Case cases[] = {
        {{1, 0}, {0, 1}, {0, 0}, -2.41421356},   // three quarters
        {{0, 1}, {1, 0}, {0, 0}, -0.41421356},   // one quarter
        {{-1, 0}, {1, 0}, {0, 0}, -1},           // half circle, over the top
        {{11, 5}, {10, 4}, {10, 5}, -0.41421356},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ArcBulgeCw2d(c.start, c.end, c.centre), c.bulge, 1e-8);
        const ZcGePoint3d start{c.start.x, c.start.y, 2}, end{c.end.x, c.end.y, -7};
        const ZcGePoint3d centre{c.centre.x, c.centre.y, 0};
        EXPECT_EQ(ArcBulgeCw(start, end, centre), ArcBulgeCw2d(c.start, c.end, c.centre));
    }
}

// A sweep of zero counts as 360°. The tangent of 90° is finite in doubles, about 1.6e16, and
// positive here, unlike the other clockwise bulges.
TEST(Bulges, SameDirectionIsAFullTurn)
{
    const double bulge = ArcBulgeCw2d({1, 0}, {2, 0}, {0, 0});
    EXPECT_DOUBLE_EQ(bulge, std::tan(std::numbers::pi / 2));
    EXPECT_GT(bulge, 1e16);
}

TEST(Bulges, RadiusAndCentreOfABulgedSegment)
{
    struct Case {
        ZcGePoint2d start, end;
        double bulge, radius;
        ZcGePoint2d centre;
    };
    // For chord 2 and bulge 0.5 the arc rises 0.5, so the radius is (1 + 0.25) / (2 * 0.5) = 1.25
    // and the centre lies 0.75 left of the chord; a negative bulge mirrors it.
    const Case cases[] = {
        {{0, 0}, {2, 0}, 1, 1, {1, 0}},
        {{0, 0}, {2, 0}, -1, 1, {1, 0}},
        {{0, 0}, {2, 0}, 0.5, 1.25, {1, 0.75}},
        {{0, 0}, {2, 0}, -0.5, 1.25, {1, -0.75}},
        {{1, 0}, {0, 1}, std::tan(std::numbers::pi / 8), 1, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(BulgeRadius2d(c.start, c.end, c.bulge), c.radius, 1e-12);
        ExpectNear(BulgeCentre2d(c.start, c.end, c.bulge), c.centre, 1e-12);
    }
}

}  // namespace
