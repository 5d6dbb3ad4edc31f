/*
 * Checks distance to a line, the foot of a perpendicular and the sideways shift of a segment,
 * mostly against one base line along the x axis from the origin to (10, 0). For distance and foot
 * that line has no ends, so points behind a or beyond b are measured like the others. Offsets
 * treat the two points as a segment and return both ends moved.
 */
#include "marvo/geometry/lines.h"

#include <gtest/gtest.h>

#include "tests/marvo/geometry/expect_points.h"

namespace {

const ZcGePoint3d kOrigin{0, 0, 0};
const ZcGePoint3d kOnX{10, 0, 0};

TEST(Lines, DistanceToLineSnapsNearTheLine)
{
    struct Case {
        ZcGePoint3d p;
        double distance;
    };
    // The snap to 0 depends on how far the point is from a: an offset of 0.04 is 0.0004 of a
    // distance of 100, but 0.08 of a distance of 0.5.
    const Case cases[] = {
        {{5, 3, 0}, 3},
        {{100, 0.04, 0}, 0},     // far from a: inside the snap
        {{0.5, 0.04, 0}, 0.04},  // near a: the same offset counts
        {{-20, -4, 0}, 4},       // beyond a, on the right
        {{4, 0, 0}, 0},
        {{3, 0, 4}, 4},          // the distance is taken in space
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DistanceToLine(c.p, kOrigin, kOnX), c.distance, 1e-9) << c.p.x << "," << c.p.y;
        // The 2D form drops z, so it would put (3, 0, 4) on the line; only flat points can be
        // compared.
        if (c.p.z == 0) {
            EXPECT_EQ(DistanceToLine2d(c.p.to2d(), kOrigin.to2d(), kOnX.to2d()),
                      DistanceToLine(c.p, kOrigin, kOnX));
        }
    }
}

TEST(Lines, FootOnLine)
{
    struct Case {
        ZcGePoint3d p, foot;
    };
    const Case cases[] = {
        {{-0.05, 1, 0}, {-0.05, 0, 0}},  // just behind a
        {{4, 0, 0}, {4, 0, 0}},          // on the line: its own foot
        {{7, -3, 0}, {7, 0, 0}},
        {{15, 2, 0}, {15, 0, 0}},        // beyond b
        {{-30, 5, 0}, {-30, 0, 0}},
    };
    for (const Case& c : cases)
        ExpectNear(FootOnLine(c.p, kOrigin, kOnX), c.foot);
    ExpectNear(FootOnLine({0, 2, 0}, {0, 0, 0}, {2, 2, 0}), {1, 1, 0});
}

// The side point settles only the direction: lying 7 away does not change a shift of 2, and a
// negative distance moves the segment away from it.
TEST(Lines, OffsetSegmentMovesTowardsTheSide)
{
    struct Case {
        ZcGePoint3d side;
        double distance;
        ZcGePoint3d a, b;
    };
    const Case cases[] = {
        {{3, -7, 0}, 2, {0, -2, 0}, {10, -2, 0}},
        {{3, 7, 0}, 2, {0, 2, 0}, {10, 2, 0}},
        {{3, 7, 0}, 0, {0, 0, 0}, {10, 0, 0}},
        {{3, 7, 0}, -1, {0, -1, 0}, {10, -1, 0}},
    };
    for (const Case& c : cases) {
        const PointArray moved = OffsetSegment(kOrigin, kOnX, c.side, c.distance);
        ASSERT_EQ(moved.size(), 2u);
        ExpectNear(moved[0], c.a);
        ExpectNear(moved[1], c.b);
    }
}

}  // namespace
