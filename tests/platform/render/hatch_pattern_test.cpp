#include "platform/render/hatch_pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Horizontal lines 1 apart through (0, 0.5), dashes of 2 and gaps of 1.
PatternLine Horizontal()
{
    return {0.0, {0, 0.5}, {0, 1}, {2.0, -1.0}};
}

TEST(HatchPattern, FamiliesAreReadFromTheHatchGroups)
{
    const ZcDbTags groups = {{53, "45"}, {43, "1"}, {44, "2"}, {45, "-0.5"}, {46, "0.5"}, {79, "2"},
                             {49, "3"}, {49, "-1"}, {53, "0"}, {43, "0"}, {44, "0"}, {45, "0"}, {46, "2"}, {79, "0"}};
    const std::vector<PatternLine> lines = PatternLinesOf(groups);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].angle, std::numbers::pi / 4);
    EXPECT_DOUBLE_EQ(lines[0].base.y, 2.0);
    EXPECT_DOUBLE_EQ(lines[0].offset.x, -0.5);
    EXPECT_EQ(lines[0].dashes, (std::vector<double>{3, -1}));
    EXPECT_TRUE(lines[1].dashes.empty());
}

// Every line of the family crossing the box, each starting on the pattern's phase.
TEST(HatchPattern, LinesCoverTheBoxOnThePatternsPhase)
{
    const auto lines = PatternLinesAcross(Horizontal(), {0, 0, 10, 4, false}, 100);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 4u);  // y = 0.5, 1.5, 2.5, 3.5
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const Path2d& line = (*lines)[i];
        EXPECT_DOUBLE_EQ(line.vertices.front().point.y, 0.5 + static_cast<double>(i));
        EXPECT_LE(line.vertices.front().point.x, 0.0);
        EXPECT_EQ(std::fmod(line.vertices.front().point.x, 3.0), 0.0);  // a whole number of periods
        EXPECT_GE(line.vertices.back().point.x, 10.0);
    }
}

TEST(HatchPattern, FamiliesTooFineOrWithoutSpacingAreNotDrawn)
{
    EXPECT_FALSE(PatternLinesAcross(Horizontal(), {0, 0, 10, 1000, false}, 100));
    PatternLine flat = Horizontal();
    flat.offset = {1, 0};  // along the lines: every line is the same line
    EXPECT_FALSE(PatternLinesAcross(flat, {0, 0, 10, 4, false}, 100));
}

}  // namespace
