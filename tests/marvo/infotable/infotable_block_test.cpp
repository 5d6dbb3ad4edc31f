/*
 * Builds the anonymous block of an information table and checks its text, board, colours and draw
 * order. Each test calls BuildInfoTableBlock, then ContentOf sorts the block's entities by type so
 * they can be opened and measured one by one. The board is sized from the measured text, so the
 * shipped fonts must be on the search path before a block is built. Expected heights therefore
 * come from the text's own extents or allow for the shape of the glyphs.
 */
#include "marvo/infotable/infotable_block.h"

#include <gtest/gtest.h>

#include "marvo/toolkit/colors.h"
#include "platform/db/font_finder.h"
#include "tests/marvo/infotable/table_content.h"
#include "tests/marvo/toolkit/scripted_editor.h"

namespace {

const ZcCmColor kBlue = ZcCmColor::fromIndex(5);
const ZcCmColor kYellow = ZcCmColor::fromIndex(2);

class InfoTableBlockTest : public testing::Test {
protected:
    InfoTableBlockTest() { SetFontSearchPath({MARVO_SOURCE_DIR "/install/fonts"}); }

    // The defaults give a board from x = -450 to 450. A null block is reported here, and the
    // content returned is then empty, so tests check sizes before indexing.
    TableContent Build(const std::string& text, int textSize = 102, int width = 900)
    {
        const ZcDbObjectId block = BuildInfoTableBlock(text, textSize, width, kBlue, kYellow);
        EXPECT_FALSE(block.isNull());
        return ContentOf(block);
    }

    ScriptedEditor editor;
};

TEST_F(InfoTableBlockTest, TheTextStandsOnTheOriginInLinesAsWideAsTheBoard)
{
    const ZcDbObjectId blockId = BuildInfoTableBlock("Parking", 132, 700, kBlue, kYellow);
    {
        // The inner scope closes the record before ContentOf opens the block again.
        const ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForRead);
        ASSERT_TRUE(block);
        EXPECT_TRUE(block->isAnonymous());
        EXPECT_EQ(block->origin(), ZcGePoint3d::kOrigin);
    }
    const TableContent table = ContentOf(blockId);
    const ZcDbObjectPointer<ZcDbMText> text(table.text, ZcDb::kForRead);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->contents(), "Parking");
    EXPECT_EQ(text->location(), ZcGePoint3d::kOrigin);
    EXPECT_EQ(text->attachment(), ZcDbMText::kBottomCenter);
    EXPECT_EQ(text->textHeight(), 132);
    EXPECT_EQ(text->width(), 700);
    EXPECT_EQ(text->textStyleName().str(), "Sevrat");
    EXPECT_EQ(text->color(), kYellow);
    EXPECT_EQ(text->layer(), "0");
}

// Rim 5 and face in the table colour, border band 20 in the text colour, corner radius 30.
TEST_F(InfoTableBlockTest, TheBoardsOuterEdgeLies50AboveAndBelowTheText)
{
    const TableContent table = Build("Parking", 102, 900);
    const ZcDbExtents text = ExtentsOf(table.text);
    // The edges come from the measured glyphs, not from the nominal text height, since the extents
    // depend on the font.
    const double bottom = text.minPoint().y - 50, top = text.maxPoint().y + 50;
    ASSERT_EQ(table.outlines.size(), 3u);
    // Each inset takes as much off the corner radius as off the sides: 450, 445, 425 go with 30,
    // 25, 5. The corners thus share one centre and the rim and band keep their width round them.
    ExpectRoundedRectangle(table.outlines[0], -450, bottom, 450, top, 30);
    ExpectRoundedRectangle(table.outlines[1], -445, bottom + 5, 445, top - 5, 25);
    ExpectRoundedRectangle(table.outlines[2], -425, bottom + 25, 425, top - 25, 5);
    ASSERT_EQ(table.fills.size(), 3u);
    const ZcCmColor kColours[] = {kBlue, kYellow, kBlue};
    for (std::size_t i = 0; i < 3; ++i) {
        const ZcDbObjectPointer<ZcDbEntity> outline(table.outlines[i], ZcDb::kForRead);
        const ZcDbObjectPointer<ZcDbHatch> fill(table.fills[i], ZcDb::kForRead);
        EXPECT_EQ(outline->color(), kColours[i]) << i;
        EXPECT_EQ(fill->color(), kColours[i]) << i;
        EXPECT_EQ(outline->layer(), "0");
        EXPECT_EQ(fill->layer(), "0");
    }
    // The text's glyphs stand on the origin; its capitals reach about the text height.
    EXPECT_NEAR(text.minPoint().y, 0, 102 * 0.3);
    // The tolerance is 0.3 of the text height, 30.6 here, because glyphs do not fill the height
    // exactly.
    EXPECT_NEAR(text.maxPoint().y, 102, 102 * 0.3);
}

// The text comes first in the block, so without an explicit draw order the fills would cover it.
// The last id in the order is the one drawn on top.
TEST_F(InfoTableBlockTest, TheTextIsDrawnAboveTheFills)
{
    const TableContent table = Build("Parking");
    ASSERT_FALSE(table.drawOrder.empty());
    EXPECT_EQ(table.drawOrder.back(), table.text);
}

struct LinesCase {
    const char* text;
    int lines;
};

// Lines typed, or wrapped at the board's width, stack 5/3 of the text height apart above the
// last line's baseline on the origin; the board's width stays.
TEST_F(InfoTableBlockTest, MoreLinesMakeATallerBoardOfTheSameWidth)
{
    // "\r\n" counts as one break and a lone "\r" as another, which makes three lines; the last
    // case has no breaks and gets its three by wrapping.
    const LinesCase kCases[] = {
        {"Parking", 1},
        {"Parking\nP+R", 2},
        {"Parking\r\nP+R\rBus", 3},
        {"Parkingplatz Parkingplatz Parkingplatz", 3},
    };
    // The pitch is 170, so a board of three lines should reach about 50 + 102 + 2 * 170 = 492
    // above the origin.
    const double pitch = 102 * 5.0 / 3;
    for (const LinesCase& c : kCases) {
        SCOPED_TRACE(c.text);
        const TableContent table = Build(c.text, 102, 900);
        ASSERT_EQ(table.outlines.size(), 3u);
        const ZcDbExtents board = ExtentsOf(table.outlines[0]);
        EXPECT_NEAR(board.minPoint().x, -450, 1e-9);
        EXPECT_NEAR(board.maxPoint().x, 450, 1e-9);
        // Glyphs reach somewhat below the baseline and under the text height.
        EXPECT_NEAR(board.minPoint().y, -50, 30);
        EXPECT_NEAR(board.maxPoint().y, 50 + 102 + (c.lines - 1) * pitch, 30);
    }
}

// Braces and backslashes are MText formatting codes, so each gets a backslash in front to show as
// typed. The "\r\n" becomes the single paragraph code \P, and the percent sign stays as it is.
TEST_F(InfoTableBlockTest, TheTextShowsAsTypedWithItsLineBreaksAsParagraphs)
{
    const TableContent table = Build("{50%}\\off\r\nnext");
    const ZcDbObjectPointer<ZcDbMText> text(table.text, ZcDb::kForRead);
    EXPECT_EQ(text->contents(), "\\{50%\\}\\\\off\\Pnext");
}

}  // namespace
