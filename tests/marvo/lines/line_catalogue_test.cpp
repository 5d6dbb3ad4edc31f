/*
 * Pins down the table of road marking lines that BuildLineCatalogue returns: its order, the values
 * of chosen rows, the defaults of an entry and the errors for a row outside it. Rows are addressed
 * by position through LineCatalogueEntry, so the order is as much a part of the contract as the
 * values. The fixture holds the resource module while each of its tests builds a catalogue of its
 * own.
 */
#include "marvo/lines/line_catalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "marvo/resources/marvo_resources.h"

namespace {

class LineCatalogueTest : public testing::Test {
protected:
    // Constructed before each test body and destroyed after it, so it exists whenever a test
    // builds the catalogue.
    const ZcResourceModule resources_{MarvoResources()};
};

TEST_F(LineCatalogueTest, HoldsTheTwentyTwoLinesInListOrder)
{
    const std::vector<M_Linetype> catalogue = BuildLineCatalogue();
    // Fatal, because the loop below reads symbols[row] for each row and the array has 22 elements.
    ASSERT_EQ(catalogue.size(), 22u);
    const char* symbols[] = {"P-1A", "P-1B", "P-1C", "P-1D", "P-1E", "P-2A", "P-2B", "P-3A",
                             "P-3B", "P-4",  "P-5",  "P-6",  "P-6a", "P-7A", "P-7B", "P-7C",
                             "P-7D", "P-12", "P-13", "P-14", "P-19", "P-25"};
    // The command tests select lines by these positions: row 5 is P-2A, row 7 is P-3A and row 9 is
    // P-4. Inserting an entry shifts the rows after it.
    for (std::size_t row = 0; row < catalogue.size(); ++row)
        EXPECT_EQ(catalogue[row].symbol, symbols[row]) << row;
}

TEST_F(LineCatalogueTest, EntriesCarryTheirWidthLinetypesAreaAndIcon)
{
    struct Case {
        int row;
        const char* description;
        std::uint32_t iconId;
        double width;
        const char* linetype;
        const char* secondLinetype;
        double areaPerMetre;
    };
    // Widths and areas are compared exactly, so the catalogue must hold these very values. For the
    // double continuous line the area follows from the width: two lines of 0.12 give 0.24 per
    // metre. Rows 18 and 21 have no width, so their area cannot be had that way.
    const Case cases[] = {
        {0, "Single dashed - long", 8025, 0.12, "P-1A", "Continuous", 0.04},
        {7, "One side passing - long", 8032, 0.12, "Continuous", "P-6", 0.2},
        {8, "One side passing - short", 8033, 0.12, "Continuous", "P-1D", 0.18},
        {9, "Double continuous", 8024, 0.12, "Continuous", "Continuous", 0.24},
        {10, "Double dashed", 8034, 0.12, "P-6", "P-6", 0.32},
        {12, "Warning line", 8098, 0.12, "P-6a", "Continuous", 0.14},
        {15, "Edge line - dashed tight", 8040, 0.12, "P-7C", "Continuous", 0.06},
        {17, "Line of absolute stop", 8106, 0.5, "P-12", "Continuous", 0.12},
        {18, "Line of conditional stop made up of triangles", 8105, 0, "P-13", "Continuous", 0.2625},
        {21, "Speed breaker", 8109, 0, "P-25", "Continuous", 0.232},
    };
    const std::vector<M_Linetype> catalogue = BuildLineCatalogue();
    for (const Case& c : cases) {
        const M_Linetype entry = LineCatalogueEntry(catalogue, c.row);
        EXPECT_EQ(entry.description, c.description) << c.row;
        EXPECT_EQ(entry.iconId, c.iconId) << c.row;
        EXPECT_EQ(entry.width, c.width) << c.row;
        EXPECT_EQ(entry.linetype, c.linetype) << c.row;
        EXPECT_EQ(entry.secondLinetype, c.secondLinetype) << c.row;
        EXPECT_EQ(entry.areaPerMetre, c.areaPerMetre) << c.row;
    }
}

TEST_F(LineCatalogueTest, TheWarningLinesShareTheirTextInTheEnglishBuild)
{
    const std::vector<M_Linetype> catalogue = BuildLineCatalogue();
    // Rows 11 and 12 are P-6 and P-6a, so here only the symbol tells them apart.
    EXPECT_EQ(catalogue[11].description, catalogue[12].description);
}

TEST_F(LineCatalogueTest, ExactlyTheFourPairedCodesAreTwoLineTypes)
{
    std::vector<std::string> paired;
    for (const M_Linetype& entry : BuildLineCatalogue()) {
        // The second linetype alone cannot decide this: P-4 has "Continuous" there, and so has the
        // single line P-1A.
        if (IsTwoLineType(entry))
            paired.push_back(entry.symbol);
    }
    EXPECT_EQ(paired, (std::vector<std::string>{"P-3A", "P-3B", "P-4", "P-5"}));
}

TEST_F(LineCatalogueTest, ARowOutsideTheCatalogueIsAnError)
{
    const std::vector<M_Linetype> catalogue = BuildLineCatalogue();
    // Valid rows run from 0 to 21: -1 and 22 are the nearest values outside, and row 21 must still
    // be found.
    EXPECT_THROW(LineCatalogueEntry(catalogue, -1), std::out_of_range);
    EXPECT_THROW(LineCatalogueEntry(catalogue, 22), std::out_of_range);
    EXPECT_EQ(LineCatalogueEntry(catalogue, 21).symbol, "P-25");
}

// An entry on its own needs no resources, so this test does without the fixture.
TEST(M_Linetype, DefaultsToAContinuousThinLineOfOneSquareMetrePerMetre)
{
    const M_Linetype entry;
    EXPECT_EQ(entry.symbol, "");
    EXPECT_EQ(entry.description, "");
    EXPECT_EQ(entry.areaPerMetre, 1.0);
    EXPECT_EQ(entry.linetype, "Continuous");
    EXPECT_EQ(entry.secondLinetype, "Continuous");
    EXPECT_EQ(entry.iconId, 0u);
    EXPECT_EQ(entry.width, 0.0);
}

}  // namespace
