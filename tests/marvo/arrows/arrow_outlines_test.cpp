/*
 * Checks the arrow outlines as pure geometry, without a drawing. A table of vertex counts and
 * areas fixes each shape, and the same table proves that the list of block names is complete.
 * Further tests fix relations between outlines: right-hand arrows mirror left-hand ones in the x
 * axis, and the tails start at x = 0. A changed outline therefore needs its table row, and
 * possibly its mirrored partner, changed with it.
 */
#include "marvo/arrows/arrow_outlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

struct OutlineCase {
    const char* name;
    std::size_t vertices;
    double area;  // enclosed, rounded to four decimals
};

const OutlineCase kOutlines[] = {
    {"P-8A_D", 7, 1.5862},  {"P-8A_K", 8, 1.2112},  {"P-8B_D", 9, 1.9538},
    {"P-8B_K", 9, 1.5038},  {"P-8C", 14, 2.8687},   {"P-8D_D", 9, 1.9538},
    {"P-8D_K", 9, 1.5038},  {"P-8E_D", 16, 2.7113}, {"P-8E_K", 14, 2.1562},
    {"P-8F_D", 16, 2.7113}, {"P-8F_K", 14, 2.1562}, {"P-8G_D", 15, 3.0844},
    {"P-8G_K", 15, 2.4244}, {"P-8H_D", 21, 3.7763}, {"P-8H_K", 21, 3.1012},
    {"P-8I", 18, 3.8737},   {"P-9A", 8, 4.1532},    {"P-9B", 8, 4.1532},
};

// The area a closed outline encloses (shoelace formula), whatever its orientation.
double EnclosedArea(const std::vector<ZcGePoint2d>& outline)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const ZcGePoint2d& a = outline[i];
        // The modulo joins the last vertex back to the first, since the outline does not repeat
        // its starting point.
        const ZcGePoint2d& b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    // The sign of the sum depends on the direction of travel: a unit square gives 2
    // counter-clockwise and -2 clockwise, and both end up as 1.
    return std::abs(twice) / 2.0;
}

TEST(ArrowOutlines, EachBlockHasItsVertexCountAndEnclosedArea)
{
    for (const OutlineCase& expected : kOutlines) {
        const auto outline = ArrowOutline(expected.name);
        ASSERT_TRUE(outline.has_value()) << expected.name;
        EXPECT_EQ(outline->size(), expected.vertices) << expected.name;
        // The tolerance is half a unit of the fourth decimal, the most that rounding the table's
        // areas can account for.
        EXPECT_NEAR(EnclosedArea(*outline), expected.area, 0.00005) << expected.name;
    }
}

TEST(ArrowOutlines, TheEighteenBlocksAreExactlyTheOnesWithAnOutline)
{
    const auto names = ArrowBlockNames();
    // Equal sizes plus every table name being found mean that neither list holds a name the other
    // lacks.
    ASSERT_EQ(names.size(), std::size(kOutlines));
    for (const OutlineCase& expected : kOutlines)
        EXPECT_NE(std::ranges::find(names, expected.name), names.end()) << expected.name;
    EXPECT_FALSE(ArrowOutline("P-8A").has_value());
    EXPECT_FALSE(ArrowOutline("p-8a_d").has_value());
}

TEST(ArrowOutlines, RightHandArrowsAreTheLeftHandOnesReflectedVertexForVertex)
{
    const std::pair<const char*, const char*> kPairs[] = {
        {"P-8B_D", "P-8D_D"}, {"P-8B_K", "P-8D_K"}, {"P-8E_D", "P-8F_D"},
        {"P-8E_K", "P-8F_K"}, {"P-9A", "P-9B"},
    };
    for (const auto& [left, right] : kPairs) {
        const auto original = *ArrowOutline(left);
        const auto mirrored = *ArrowOutline(right);
        ASSERT_EQ(mirrored.size(), original.size()) << right;
        for (std::size_t i = 0; i < original.size(); ++i) {
            EXPECT_EQ(mirrored[i].x, original[i].x) << right << " " << i;
            // The comparison is exact and index by index, so a mirrored outline keeps the vertex
            // order of its original and runs round in the opposite direction.
            EXPECT_EQ(mirrored[i].y, -original[i].y) << right << " " << i;
            // Negating a y of 0.0 gives -0.0, which the equality check above accepts; this line
            // requires a plain positive zero.
            EXPECT_FALSE(std::signbit(mirrored[i].y) && mirrored[i].y == 0.0) << right << " " << i;
        }
    }
}

TEST(ArrowOutlines, EveryTailLiesOnTheYAxis)
{
    for (const std::string_view name : ArrowBlockNames()) {
        const auto outline = *ArrowOutline(name);
        // Compares the points by x alone and requires a non-empty outline.
        const auto leftmost = std::ranges::min(outline, {}, &ZcGePoint2d::x);
        EXPECT_EQ(leftmost.x, 0.0) << name;
    }
}

}  // namespace
