/*
 * Checks how the dialog M_Linie looks right after opening, once with the English and once with the
 * Polish plug-in. Each build has a row in kBuilds with the texts expected in its language, while
 * control ids, column widths, row count, pictures and selection must be the same in both.
 * OpeningLookOf gives one snapshot per build, and the rest of the test only reads it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/image_list.h"
#include "tests/marvo/ui/dialog_looks.h"

namespace {

struct Build {
    const char* plugin;
    const char* caption;
    const char* draw;
    const char* close;
    const char* symbolHeading;
    const char* descriptionHeading;
    const char* row12;
    const char* firstDestination;
};

const Build kBuilds[] = {
    {MARVO_PLUGIN_EN, "Axis", "Draw", "Close", "Symbol", "Description", "Warning line", "Existing"},
    {MARVO_PLUGIN_PL, "Osie", "Rysuj", "Zamknij", "Symbol", "Opis",
     "Linia warunkowego zatrzmania złożona z trójkątów", "Istniejący"},
};

TEST(Linie_dlg, OpensWithTheCatalogueInListOrderInEachBuild)
{
    for (const Build& build : kBuilds) {
        const DialogLook look = OpeningLookOf(build.plugin, "M_Linie");
        ASSERT_FALSE(look.controls.empty());
        EXPECT_EQ(look.caption, build.caption);
        EXPECT_EQ(look[8023].text, build.draw);
        EXPECT_EQ(look[2].text, build.close);
        ASSERT_EQ(look[8024].columns.size(), 2u);
        EXPECT_EQ(look[8024].columns[0].heading, build.symbolHeading);
        EXPECT_EQ(look[8024].columns[0].width, 80);
        EXPECT_EQ(look[8024].columns[1].heading, build.descriptionHeading);
        EXPECT_EQ(look[8024].columns[1].width, 250);
        // Asserted first, because front(), back(), row 12 and the loop up to row 21 need all 22
        // rows to be there.
        ASSERT_EQ(look[8024].rows.size(), 22u);
        EXPECT_EQ(look[8024].rows.front().texts[0], "P-1A");
        EXPECT_EQ(look[8024].rows.back().texts[0], "P-25");
        EXPECT_EQ(look[8024].rows[12].texts[0], "P-6a");
        EXPECT_EQ(look[8024].rows[12].texts[1], build.row12);
        for (int row = 0; row < 22; ++row) {
            // Row n shows picture n, so the pictures have to be in the same order as the rows.
            EXPECT_EQ(look[8024].rows[row].image, row);
            EXPECT_EQ(look[8024].rows[row].state, 0u) << "no row is highlighted";
        }
        EXPECT_EQ(look[8024].selectionMark, 0);
        ASSERT_NE(look[8024].smallImages, nullptr);
        EXPECT_EQ(look[8031].items.size(), 4u);
        EXPECT_EQ(look[8031].selection, 0);
        EXPECT_EQ(look[8031].items[0], build.firstDestination);
    }
}

}  // namespace
