/*
 * Checks the basic point and vector helpers: polar points, differences, unit vectors, left-hand
 * normals and points at a distance along a line. Exact comparison is kept for results that need no
 * rounding; the others go through ExpectNear.
 */
#include "marvo/geometry/points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/marvo/geometry/expect_points.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(Points, PolarPointKeepsTheBaseZ)
{
    ExpectNear(PolarPoint({1, 2, 7}, 10, kPi / 2), {1, 12, 7});
    ExpectNear(PolarPoint({1, 2, 7}, -10, 0), {-9, 2, 7});
    ExpectNear(PolarPoint2d({1, 2}, 10, kPi), {-9, 2});
}

TEST(Points, VectorsBetweenPoints)
{
    EXPECT_EQ(VectorBetween({1, 2, 3}, {4, 6, 3}), ZcGeVector3d(3, 4, 0));
    ExpectNear(UnitVectorBetween({1, 2, 3}, {4, 6, 3}), {0.6, 0.8, 0});
    ExpectNear(UnitVectorBetween({0, 0, 0}, {0, 0, -2}), {0, 0, -1});
}

// From (1, 1) to (4, 5) the unit vector is (0.6, 0.8); a quarter turn to the left makes it (-0.8,
// 0.6).
TEST(Points, PerpendicularUnitPointsLeft)
{
    ExpectNear(PerpendicularUnit({0, 0, 0}, {5, 0, 0}), {0, 1, 0});
    ExpectNear(PerpendicularUnit({0, 0, 0}, {0, 5, 0}), {-1, 0, 0});
    ExpectNear(PerpendicularUnit({1, 1, 0}, {4, 5, 0}), {-0.8, 0.6, 0});
}

TEST(Points, PointAlong)
{
    const ZcGePoint3d p{3, 4, 5};
    // Coincident points are fine at distance 0, which returns the start itself; any direction
    // taken from them is not finite.
    EXPECT_EQ(PointAlong(p, p, 0), p);
    ExpectNear(PointAlong({0, 0, 0}, {10, 0, 0}, -2), {-2, 0, 0});
    ExpectNear(PointAlong({0, 0, 0}, {0, 3, 4}, 10), {0, 6, 8});
}

// There is no guard against zero length, so callers must rule out equal points themselves.
TEST(Points, CoincidentPointsHaveNoDirection)
{
    const ZcGePoint3d p{3, 4, 5};
    EXPECT_FALSE(std::isfinite(UnitVectorBetween(p, p).x));
    EXPECT_FALSE(std::isfinite(PerpendicularUnit(p, p).x));
    EXPECT_FALSE(std::isfinite(PointAlong(p, p, 1).x));
}

}  // namespace
