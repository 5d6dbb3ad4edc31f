/*
 * Checks parallel offsets of paths made of lines and arcs. A positive distance goes to the right
 * of the direction of travel, so a counter-clockwise outline grows. The table compares whole
 * vertex lists, including bulges, and two further tests cover arcs that vanish and paths of which
 * nothing is left.
 */
#include "platform/db/path_offset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
const double kQuarterBulge = std::tan(kPi / 8.0);
const double kRoot2 = std::sqrt(2.0);

struct Case {
    const char* name;
    Path2d path;
    double distance;
    Path2d expected;
};

Path2d Open(std::vector<PathVertex> vertices) { return {std::move(vertices), false}; }
Path2d Closed(std::vector<PathVertex> vertices) { return {std::move(vertices), true}; }

void ExpectPath(const Path2d& actual, const Path2d& expected)
{
    // A count mismatch has to end the comparison before the loop indexes both lists. It ends this
    // helper alone, so the remaining cases still run.
    ASSERT_EQ(actual.vertices.size(), expected.vertices.size());
    EXPECT_EQ(actual.closed, expected.closed);
    for (size_t i = 0; i < expected.vertices.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual.vertices[i].point.x, expected.vertices[i].point.x, 1e-9);
        EXPECT_NEAR(actual.vertices[i].point.y, expected.vertices[i].point.y, 1e-9);
        EXPECT_NEAR(actual.vertices[i].bulge, expected.vertices[i].bulge, 1e-9);
    }
}

TEST(OffsetPath, Cases)
{
    const Path2d ell = Open({{{0, 0}}, {{10, 0}}, {{10, 10}}});
    const Path2d square = Closed({{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}});
    const Path2d bend = Open({{{0, 0}}, {{10, 0}, kQuarterBulge}, {{20, 10}}});
    // A short flat top between two 45 degree flanks; offset below, the top is cut away.
    const Path2d bump = Open({{{0, 0}}, {{10, 0}}, {{11, 1}}, {{12, 1}}, {{13, 0}}, {{20, 0}}});
    // An offset arc keeps its centre and sweep, so its bulge stays the same: the bend round (10,
    // 10) goes from radius 10 to 8 and still meets the line at (10, 2). For the bump, the top
    // moved to y = -1 would run from x = 9 + 2√2, about 11.83, back to 14 - 2√2, about 11.17.
    // Being reversed, it is dropped, and the flanks meet at x = 11.5.
    const Case cases[] = {
        {"positive goes right", ell, 1.0, Open({{{0, -1}}, {{11, -1}}, {{11, 10}}})},
        {"negative goes left", ell, -1.0, Open({{{0, 1}}, {{9, 1}}, {{9, 10}}})},
        {"counter-clockwise square grows", square, 1.0,
         Closed({{{-1, -1}}, {{11, -1}}, {{11, 11}}, {{-1, 11}}})},
        {"counter-clockwise square shrinks", square, -2.0,
         Closed({{{2, 2}}, {{8, 2}}, {{8, 8}}, {{2, 8}}})},
        {"arc outside", Open({{{0, 0}, 1.0}, {{2, 0}}}), 1.0, Open({{{-1, 0}, 1.0}, {{3, 0}}})},
        {"clockwise arc inside", Open({{{0, 0}, -1.0}, {{2, 0}}}), 0.5,
         Open({{{0.5, 0}, -1.0}, {{1.5, 0}}})},
        {"bend inside keeps tangency", bend, -2.0,
         Open({{{0, 2}}, {{10, 2}, kQuarterBulge}, {{18, 10}}})},
        {"bend outside keeps tangency", bend, 2.0,
         Open({{{0, -2}}, {{10, -2}, kQuarterBulge}, {{22, 10}}})},
        {"circle as two halves shrinks", Closed({{{1, 0}, 1.0}, {{-1, 0}, 1.0}}), -0.25,
         Closed({{{0.75, 0}, 1.0}, {{-0.75, 0}, 1.0}})},
        {"zero-length segment is skipped", Open({{{0, 0}}, {{5, 0}}, {{5, 0}}, {{10, 0}}}), 1.0,
         Open({{{0, -1}}, {{5, -1}}, {{10, -1}}})},
        {"segment turned around is dropped", bump, 2.0,
         Open({{{0, -2}},
               {{8 + 2 * kRoot2, -2}},
               {{11.5, 1.5 - 2 * kRoot2}},
               {{15 - 2 * kRoot2, -2}},
               {{20, -2}}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto offset = OffsetPath(c.path, c.distance);
        ASSERT_TRUE(offset);
        ExpectPath(*offset, c.expected);
    }
}

TEST(OffsetPath, ArcThatWouldLoseItsRadiusIsDropped)
{
    // A corner rounded with radius 1, offset 2 inwards: the rounding goes, the lines meet.
    const Path2d corner = Open({{{0, 0}}, {{9, 0}, kQuarterBulge}, {{10, 1}}, {{10, 10}}});
    // The rounding turns round (9, 1) and would get a radius of 1 - 2 = -1. The lines y = 2 and x
    // = 8 are carried on to their crossing at (8, 2).
    const auto inside = OffsetPath(corner, -2.0);
    ASSERT_TRUE(inside);
    ExpectPath(*inside, Open({{{0, 2}}, {{8, 2}}, {{8, 10}}}));
}

TEST(OffsetPath, NothingLeftIsAnError)
{
    // Radius 1 shrunk by 1 leaves a point, which already counts as nothing; the half circle would
    // go to radius -2. Two equal points have no direction to offset from, and an empty path has no
    // segment.
    EXPECT_FALSE(OffsetPath(Closed({{{1, 0}, 1.0}, {{-1, 0}, 1.0}}), -1.0));
    EXPECT_FALSE(OffsetPath(Open({{{0, 0}, 1.0}, {{2, 0}}}), -3.0));
    EXPECT_FALSE(OffsetPath(Open({{{3, 3}}, {{3, 3}}}), 1.0));
    EXPECT_FALSE(OffsetPath(Open({}), 1.0));
}

}  // namespace
