/*
 * Checks the colour palette in both directions: from an index to its RGB value, against known
 * entries, and from an RGB value to the nearest index.
 */
#include "platform/db/palette.h"

#include <gtest/gtest.h>

namespace {

TEST(Palette, KnownEntries)
{
    struct Case {
        int index;
        ZcCmRgb rgb;
    };
    const Case cases[] = {
        {1, {255, 0, 0}},     {2, {255, 255, 0}},   {3, {0, 255, 0}},     {4, {0, 255, 255}},
        {5, {0, 0, 255}},     {6, {255, 0, 255}},   {7, {255, 255, 255}}, {8, {128, 128, 128}},
        {9, {192, 192, 192}}, {10, {255, 0, 0}},    {11, {255, 127, 127}}, {30, {255, 127, 0}},
        {41, {255, 223, 127}}, {140, {0, 191, 255}}, {249, {76, 38, 47}},  {250, {51, 51, 51}},
        {254, {214, 214, 214}}, {255, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(PaletteRgb(static_cast<std::uint8_t>(c.index)), c.rgb);
    }
}

TEST(Palette, NearestIndex)
{
    // Entry 10 is the same red, so the lower index wins the tie.
    EXPECT_EQ(NearestPaletteIndex({255, 0, 0}), 1);
    // In straight distance black is 76 from (76, 0, 0) but about 88 from the grey (51, 51, 51).
    EXPECT_EQ(NearestPaletteIndex({0, 0, 0}), 18);  // (76, 0, 0), nearer than any grey; never 0
    EXPECT_EQ(NearestPaletteIndex({255, 255, 255}), 7);   // 255 is never returned
    EXPECT_EQ(NearestPaletteIndex({250, 128, 2}), 30);
}

}  // namespace
