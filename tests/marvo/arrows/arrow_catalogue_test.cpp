/*
 * Pins the arrow catalogue row by row and checks that it agrees with the outlines, so that a row
 * cannot offer an arrow for which no block can be built. Row order matters because the description
 * ids are expected to run in step with it.
 */
#include "marvo/arrows/arrow_catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "marvo/arrows/arrow_outlines.h"

namespace {

TEST(ArrowCatalogue, ElevenArrowsInListOrderWithTheirVariantsAndAreas)
{
    const auto arrows = ArrowCatalogue();
    ASSERT_EQ(arrows.size(), 11u);
    const char* const kCodes[] = {"P-8A", "P-8B", "P-8C", "P-8D", "P-8E", "P-8F",
                                  "P-8G", "P-8H", "P-8I", "P-9A", "P-9B"};
    for (std::size_t row = 0; row < arrows.size(); ++row) {
        EXPECT_EQ(arrows[row].code, kCodes[row]);
        // Ids are consecutive from the first row: row 0 has 8059 and row 10 has 8069.
        EXPECT_EQ(arrows[row].descriptionId, static_cast<int>(8059 + row));
        // Addresses are compared, so FindArrow has to return the catalogue's own entry, not a
        // copy.
        EXPECT_EQ(FindArrow(kCodes[row]), &arrows[row]);
        // A two-variant arrow has both blocks, a single one the block of its code.
        const std::string code(kCodes[row]);
        if (HasTwoVariants(arrows[row])) {
            EXPECT_TRUE(ArrowOutline(code + "_D").has_value()) << code;
            EXPECT_TRUE(ArrowOutline(code + "_K").has_value()) << code;
        } else {
            EXPECT_TRUE(ArrowOutline(code).has_value()) << code;
        }
    }
    EXPECT_EQ(arrows[0].areaLong, "1.59");
    EXPECT_EQ(arrows[0].areaShort, "1.21");
    EXPECT_EQ(arrows[2].areaLong, "2.87");
    EXPECT_TRUE(arrows[2].areaShort.empty());
    // Lookup is case-sensitive, and an unknown code gives a null pointer.
    EXPECT_EQ(FindArrow("p-8a"), nullptr);
}

}  // namespace
