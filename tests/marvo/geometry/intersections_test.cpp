/*
 * Checks where lines meet lines and circles, and where a fillet arc between two lines has its
 * centre. Results that are lists are compared in order, because the order of the points carries
 * meaning. Near-parallel and near-tangent cases pin down the tolerances.
 */
#include "marvo/geometry/intersections.h"

#include <gtest/gtest.h>

#include "tests/marvo/geometry/expect_points.h"

namespace {

// The size must match before indexing. ASSERT leaves only this helper, so the calling test goes
// on.
void ExpectPoints(const PointArray& actual, const PointArray& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        ExpectNear(actual[i], expected[i]);
}

TEST(Intersections, LineIntersection)
{
    struct Case {
        ZcGePoint3d a1, a2, b1, b2, meet;
        bool parallel;
    };
    // Parallel lines give the origin, which is also a possible crossing, so only LinesParallel
    // tells the two apart. In the last two rows the cross products are 1e-10 and 1e-8, so the
    // bound lies between them.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {5, -1, 0}, {5, 1, 0}, {5, 0, 0}, false},
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 0}, true},
        {{3, 3, 0}, {4, 3, 0}, {5, 3, 0}, {9, 3, 0}, {0, 0, 0}, true},  // the same line
        {{0, 0, 2}, {1, 1, 4}, {4, 0, 9}, {3, 1, 9}, {2, 2, 6}, false}, // z follows line a
        // The bound is absolute: short direction vectors count as parallel.
        {{0, 0, 0}, {1e-5, 0, 0}, {5, -1e-5, 0}, {5, 0, 0}, {0, 0, 0}, true},
        {{0, 0, 0}, {1e-4, 0, 0}, {5, -1e-4, 0}, {5, 0, 0}, {5, 0, 0}, false},
    };
    for (const Case& c : cases) {
        ExpectNear(LineIntersection(c.a1, c.a2, c.b1, c.b2), c.meet);
        EXPECT_EQ(LinesParallel(c.a1, c.a2, c.b1, c.b2), c.parallel);
    }
}

// At y = 3 the half chord is √(25 - 9) = 4. From (1, 3) the foot is 1 away towards -x, so the
// crossings lie at 1 - 4 = -3, which is x = 4, and at 1 + 4 = 5, which is x = -4.
TEST(Intersections, LineCircleOrdersCrossingsFromA)
{
    const ZcGePoint3d centre{0, 0, 0};
    ExpectPoints(LineCircleIntersection(centre, 5, {-10, 3, 0}, {10, 3, 0}),
                 {{-4, 3, 0}, {4, 3, 0}});
    ExpectPoints(LineCircleIntersection(centre, 5, {10, 3, 0}, {-10, 3, 0}),
                 {{4, 3, 0}, {-4, 3, 0}});
    // Distances run from a towards the foot of the centre, whatever the direction to b.
    ExpectPoints(LineCircleIntersection(centre, 5, {1, 3, 0}, {10, 3, 0}),
                 {{4, 3, 0}, {-4, 3, 0}});
}

// The line passes 0.00005 outside the circle and still counts as touching; the point returned is
// the foot on the line, not a point on the circle.
TEST(Intersections, NearlyTangentLineGivesTheFoot)
{
    const ZcGePoint3d centre{0, 0, 0};
    ExpectPoints(LineCircleIntersection(centre, 5, {-10, 5.00005, 0}, {10, 5.00005, 0}),
                 {{0, 5.00005, 0}});
    ExpectPoints(LineCircleIntersection(centre, 5, {-10, -5, 0}, {10, -5, 0}), {{0, -5, 0}});
}

// The result is the centre, then the tangent points on the first and second line. The last
// argument picks the corner, and the lines count as endless: (-2, 0) lies outside the first
// segment.
TEST(Intersections, FilletCentre)
{
    ExpectPoints(FilletCentre({0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {0, 10, 0}, 2, {5, 5, 0}),
                 {{2, 2, 0}, {2, 0, 0}, {0, 2, 0}});
    ExpectPoints(FilletCentre({0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {0, 10, 0}, 2, {-5, 5, 0}),
                 {{-2, 2, 0}, {-2, 0, 0}, {0, 2, 0}});
}

}  // namespace
