/*
 * Checks how a slant written as "rise:run" becomes an angle, and what both island builders do when
 * it cannot be read. Unreadable text gives no angle, and the builders answer it with an empty
 * drawing, not with a failure.
 */
#include "marvo/islands/island_slant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <variant>

#include "marvo/islands/parallel_island.h"
#include "marvo/islands/triangle_island.h"

namespace {

struct SlantCase {
    const char* text;
    double angle;
};

class ReadableSlant : public testing::TestWithParam<SlantCase> {};

TEST_P(ReadableSlant, ReadsEachNumberAsAtofDoes)
{
    const std::optional<double> angle = ReadIslandSlant(GetParam().text);
    ASSERT_TRUE(angle.has_value());
    EXPECT_DOUBLE_EQ(*angle, GetParam().angle);
}

// The angle is the arc tangent of the first number over the second: 1:10 gives atan(0.1), about
// 0.0997. Text without digits counts as 0, a second number of 0 gives a right angle, and "1:2:3"
// stops at the second colon.
INSTANTIATE_TEST_SUITE_P(
    IslandSlant, ReadableSlant,
    testing::Values(SlantCase{"1:10", 0.09966865249116204},
                    SlantCase{" 1:  10", 0.09966865249116204},
                    SlantCase{"\t1:\t10", 0.09966865249116204},
                    SlantCase{"1:10 m", 0.09966865249116204},
                    SlantCase{"2.5:25", 0.09966865249116204}, SlantCase{"1:1", std::numbers::pi / 4},
                    SlantCase{"x:10", 0.0}, SlantCase{" :10", 0.0},
                    SlantCase{"1:0", std::numbers::pi / 2}, SlantCase{"1:2:3", std::atan(0.5)}));

class UnreadableSlant : public testing::TestWithParam<const char*> {};

TEST_P(UnreadableSlant, HasNoAngle) { EXPECT_FALSE(ReadIslandSlant(GetParam()).has_value()); }

TEST_P(UnreadableSlant, DrawsNothingAndSaysNothing)
{
    IslandParameters parameters;
    parameters.A = GetParam();
    const ZcGePoint3d P1{0, 0, 0};
    const ZcGePoint3d P2{10, 0, 0};
    for (const IslandBuild& build :
         {BuildTriangleIsland(parameters, P1, P2), BuildParallelIsland(parameters, P1, P2)}) {
        const auto* polylines = std::get_if<IslandPolylines>(&build);
        // The result must be the polylines alternative, since a failure would carry a message.
        ASSERT_NE(polylines, nullptr);
        EXPECT_TRUE(polylines->empty());
    }
}

// With nothing before the colon ":10" is unreadable, yet " :10" above, with one space, reads as 0.
INSTANTIATE_TEST_SUITE_P(IslandSlant, UnreadableSlant, testing::Values(":10", "10", ""));

}  // namespace
