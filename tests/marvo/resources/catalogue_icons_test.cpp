/*
 * Checks the pictures behind the line, arrow and signal head catalogues. One test gathers the icon
 * ids of all three and measures each picture for its size and its shares of black and white. The
 * other turns pairs of codes into icons through IconOf and requires their PNG data to differ.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "marvo/arrows/arrow_catalogue.h"
#include "marvo/lines/line_catalogue.h"
#include "marvo/resources/marvo_resources.h"
#include "marvo/signals/signal_catalogue.h"
#include "platform/sys/resources.h"
#include "tests/marvo/resources/png_image.h"

namespace {

class CatalogueIcons : public testing::Test {
protected:
    // The icon id of a line, arrow or signal head code.
    int IconOf(std::string_view code) const
    {
        // Lines are searched first, then signal heads, and a code in neither list is looked up as
        // an arrow, so a code passed here must belong to one of the three catalogues.
        for (const M_Linetype& line : lines_)
            if (line.symbol == code) return static_cast<int>(line.iconId);
        for (const M_RoadSign& head : heads_)
            if (head.symbol == code) return static_cast<int>(head.iconId);
        return FindArrow(code)->iconId;
    }

    const ZcResourceModule module_{MarvoResources()};
    const std::vector<M_Linetype> lines_ = BuildLineCatalogue();
    const std::vector<M_RoadSign> heads_ = BuildSignalCatalogue();
};

TEST_F(CatalogueIcons, EveryCatalogueRowHasABlackOnWhite32PixelPicture)
{
    std::vector<int> ids;
    for (const M_Linetype& line : lines_)
        ids.push_back(static_cast<int>(line.iconId));
    for (const ArrowEntry& arrow : ArrowCatalogue())
        ids.push_back(arrow.iconId);
    for (const M_RoadSign& head : BuildSignalCatalogue())
        ids.push_back(static_cast<int>(head.iconId));
    for (const int id : ids) {
        SCOPED_TRACE(id);
        const Shades shades = CheckedShades(FindIcon(id), 32, 32);
        // A 32 by 32 icon has 1024 pixels, so at least 11 must be pure black and at least 308 pure
        // white.
        EXPECT_GT(shades.black, 0.01);
        EXPECT_GT(shades.white, 0.3);
    }
}

TEST_F(CatalogueIcons, MarkingsThatLookDifferentOnTheRoadHaveDifferentIcons)
{
    struct Case {
        const char* difference;
        std::string_view one, other;
    };
    const Case cases[] = {
        {"continuous and dashed", "P-2A", "P-1D"},
        {"narrow and wide", "P-2A", "P-2B"},
        {"a single line and a pair", "P-2A", "P-4"},
        {"long and short dashes", "P-1A", "P-1B"},
        {"a pair with one side dashed", "P-4", "P-3A"},
        {"arrows to the left and to the right", "P-8B", "P-8D"},
        {"full lenses and arrow lenses", "s_a1", "s_c1"},
        {"left and right arrow lenses", "s_c2", "s_c3"},
        {"a head with a conditional arrow beside it", "s_a1", "s_b1"},
        {"two lenses and four", "s_l1", "s_g4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difference);
        // Compares the stored PNG bytes, so the check fails both when two codes share an icon id
        // and when two ids hold the same file.
        EXPECT_NE(MarvoResources().icons.at(IconOf(c.one)).png,
                  MarvoResources().icons.at(IconOf(c.other)).png);
    }
}

}  // namespace
