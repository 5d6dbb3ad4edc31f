/*
 * Checks that bitmaps 8088 and 8090 are 500 by 300 pixels, mostly white with some black, and not
 * the same picture.
 */
#include <gtest/gtest.h>

#include "marvo/resources/marvo_resources.h"
#include "tests/marvo/resources/png_image.h"

namespace {

constexpr int kIds[] = {8088, 8090};  // Triangle, Paralell

TEST(IslandPictures, BothBitmapsAreBlackOnWhiteSketchesOfTheirSize)
{
    const ZcResourceModule module(MarvoResources());
    for (const int id : kIds) {
        SCOPED_TRACE(id);
        const Shades shades = CheckedShades(FindBitmap(id), 500, 300);
        // Of the 150000 pixels, more than 127500 must be pure white and more than 1500 pure black.
        EXPECT_GT(shades.white, 0.85);
        EXPECT_GT(shades.black, 0.01);
    }
}

TEST(IslandPictures, EachTypeHasItsOwnPicture)
{
    const auto& bitmaps = MarvoResources().bitmaps;
    ASSERT_EQ(bitmaps.size(), 2u);
    EXPECT_NE(bitmaps.at(kIds[0]).png, bitmaps.at(kIds[1]).png);
}

}  // namespace
