/*
 * Runs a table of linetype patterns, positive for dashes, negative for gaps and zero for dots,
 * through ToStrokeDashes and compares the lengths and the offset.
 */
#include "platform/render/linetype_dashes.h"

#include <gtest/gtest.h>

namespace {

struct DashCase {
    const char* what;
    std::vector<double> pattern;
    double scale;
    std::vector<double> lengths;
    double offset;
};

// The offset makes up for a moved start: {-0.5, 2, -1} becomes dash 2, gap 1 + 0.5, and 3.0 into
// that period leaves just the leading 0.5 of gap.
const DashCase kCases[] = {
    {"dash and gap", {2.0, -1.0}, 10.0, {20.0, 10.0}, 0.0},
    {"neighbours of one kind merge", {2.0, 1.0, -1.0, -0.5}, 1.0, {3.0, 1.5}, 0.0},
    {"a dot takes the dot length", {1.0, -0.5, 0.0, -0.5}, 10.0, {10.0, 5.0, 1.0, 5.0}, 0.0},
    {"a leading gap moves to the end", {-0.5, 2.0, -1.0}, 1.0, {2.0, 1.5}, 3.0},
    {"a trailing dash joins the first", {1.0, -1.0, 2.0}, 1.0, {3.0, 1.0}, 2.0},
    {"no gap is solid", {1.0, 2.0}, 1.0, {}, 0.0},
    {"finer than the shortest period is solid", {0.1, -0.1}, 1.0, {}, 0.0},
    {"empty is solid", {}, 1.0, {}, 0.0},
};

TEST(LinetypeDashes, ConvertsPatternsToOnOffPairs)
{
    for (const DashCase& c : kCases) {
        const StrokeDashes dashes = ToStrokeDashes(c.pattern, c.scale, 1.0, 1.0);
        EXPECT_EQ(dashes.lengths, c.lengths) << c.what;
        EXPECT_DOUBLE_EQ(dashes.offset, c.offset) << c.what;
    }
}

}  // namespace
