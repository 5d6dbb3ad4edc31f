/*
 * Plays the table dialog from scripts and checks what it leaves behind. A session gets its whole
 * script first, InfoTableCommand then consumes it line by line, and afterwards the test reads the
 * transcript, the looks recorded of the dialog and the drawing's model space and anonymous blocks.
 * session.Error() is asserted before anything else, because the other results mean little once the
 * script and the command have gone out of step. The placed table is reached through its block
 * reference, then the block's text, fills and outlines.
 */
#include "marvo/infotable/witetab_dlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marvo/infotable/infotable_command.h"
#include "platform/db/block_reference.h"
#include "platform/ui/rich_edit.h"
#include "tests/marvo/infotable/infotable_session.h"
#include "tests/marvo/infotable/table_content.h"

namespace {

// The scripts spell the same ids out as digits, so "dialog text 8005 250" types into kSize. A
// renumbered control has to change here and in the script strings.
constexpr int kSize = 8005, kText = 8008, kIcon = 8010, kWidth = 8014, kHeight = 8015,
              kHeightLabel = 8017;

// The one table the session placed: its reference, checked to be the only entity.
ZcDbObjectId PlacedTable(const InfoTableSession& session)
{
    // EXPECT is used because ASSERT can only return from a void function. With nothing drawn the
    // result is a null id, and callers find out when they check the opened pointer.
    const std::vector<ZcDbObjectId> drawn = session.ModelSpace();
    EXPECT_EQ(drawn.size(), 1u);
    return drawn.empty() ? ZcDbObjectId() : drawn[0];
}

// Follows the reference to its block record, which holds the geometry. If the reference does not
// open, the content is empty, so callers assert the text pointer or the number of fills or
// outlines before using them.
TableContent PlacedContent(const InfoTableSession& session)
{
    const ZcDbObjectPointer<ZcDbBlockReference> reference(PlacedTable(session), ZcDb::kForRead);
    return reference ? ContentOf(reference->blockTableRecord()) : TableContent{};
}

TEST(WiteTabDialog, OpensWithTheSizesLabelsAndDefaults)
{
    InfoTableSession session("dialog click 2\n");
    InfoTableCommand();
    ASSERT_EQ(session.Error(), "");
    EXPECT_EQ(session.driver.looks.back().caption, "MARVO");
    // Look 0 is the dialog as it opened, before any script line acted on it.
    const DialogLook& look = session.driver.looks.at(0);
    EXPECT_EQ(look[kSize].items, (std::vector<std::string>{"102", "132", "162", "210", "282"}));
    EXPECT_EQ(look[kSize].selection, 0);
    EXPECT_EQ(look[kSize].text, "102");
    EXPECT_EQ(look[kWidth].text, "900");
    EXPECT_EQ(look[kText].text, "");
    // A rich edit sends EN_CHANGE only when its event mask asks for it; without this bit the
    // dialog would get no such notice of typing.
    EXPECT_TRUE(look[kText].eventMask & ENM_CHANGE);
    EXPECT_EQ(look[kText].charFormat.heightTwips, 0) << "the control's default";
    EXPECT_TRUE(look[kText].charFormat.autoColour);
    EXPECT_EQ(look[kText].background, CLR_NONE);
    const std::pair<int, const char*> kLabels[] = {
        {2, "Cancel"}, {-1, "Width"}, {kHeightLabel, "Height"}, {8020, "Table color"},
        {8021, "Text color"}, {8022, "Text size"}};
    for (const auto& [id, text] : kLabels)
        EXPECT_EQ(look[id].text, text) << id;
    // The height label has its text checked above and is still expected to be hidden, together
    // with the height field.
    for (const int hidden : {kIcon, kHeight, kHeightLabel})
        EXPECT_FALSE(look[hidden].visible) << hidden;
    EXPECT_TRUE(session.ModelSpace().empty());
    EXPECT_TRUE(session.AnonymousBlocks().empty());
}

TEST(WiteTabDialog, OkPlacesOneTableWhereThePointIsAndCloses)
{
    // The script ends at the point: a dialog still open would fail the session.
    InfoTableSession session("dialog text 8008 Parking\ndialog click 1\n100,50\n");
    InfoTableCommand();
    ASSERT_EQ(session.Error(), "");
    EXPECT_NE(session.transcript.Text().find("Pick insertion point"), std::string::npos);
    const ZcDbObjectPointer<ZcDbBlockReference> reference(PlacedTable(session), ZcDb::kForRead);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->position(), ZcGePoint3d(100, 50, 0));
    // With unit scale and no rotation, the 102 high and 900 wide text in the block has those same
    // sizes in the drawing.
    EXPECT_EQ(reference->scaleFactors().sx, 1.0);
    EXPECT_EQ(reference->scaleFactors().sy, 1.0);
    EXPECT_EQ(reference->rotation(), 0.0);
    EXPECT_EQ(session.AnonymousBlocks().size(), 1u);
    const ZcDbObjectPointer<ZcDbMText> text(ContentOf(reference->blockTableRecord()).text,
                                            ZcDb::kForRead);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->contents(), "Parking");
    EXPECT_EQ(text->textHeight(), 102);
    EXPECT_EQ(text->width(), 900);
}

TEST(WiteTabDialog, AScriptTypesATableOfSeveralLines)
{
    // A real newline ends a script line, so a line break in the typed text is written as a
    // backslash and an n. MText stores the same break as its paragraph code, a backslash and a
    // capital P.
    InfoTableSession session("dialog text 8008 Objazd\\nprzez Gdańsk\\ni Sopot\ndialog click 1\n0,0\n");
    InfoTableCommand();
    ASSERT_EQ(session.Error(), "");
    const ZcDbObjectPointer<ZcDbMText> text(PlacedContent(session).text, ZcDb::kForRead);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->contents(), "Objazd\\Pprzez Gdańsk\\Pi Sopot");
}

TEST(WiteTabDialog, CancelAtThePointPlacesNothingLeavesNoBlockAndCloses)
{
    // The esc answers the point prompt, after OK has already accepted the text.
    InfoTableSession session("dialog text 8008 Parking\ndialog click 1\nesc\n");
    InfoTableCommand();
    ASSERT_EQ(session.Error(), "");
    EXPECT_TRUE(session.ModelSpace().empty());
    // A block without a reference would not show up in model space, so the block table is checked
    // separately.
    EXPECT_TRUE(session.AnonymousBlocks().empty());
}

struct SizeCase {
    const char* choice;
    int height;
};

// The preview shows the size as three twips a unit at once; OK draws the text at that height.
TEST(WiteTabDialog, TheSizeChosenOrTypedIsThePreviewAndTheTextHeight)
{
    // Selections count from 0 in the list 102, 132, 162, 210, 282: index 2 is 162 and index 4 is
    // 282. Typed sizes need not be in the list, and "75 mm" counts as 75.
    const SizeCase kCases[] = {
        {"dialog select 8005 2", 162},
        {"dialog select 8005 4", 282},
        {"dialog text 8005 250", 250},
        {"dialog text 8005 75 mm", 75},
    };
    for (const SizeCase& c : kCases) {
        SCOPED_TRACE(c.choice);
        // The choice has to stay the first line of the script, because the preview is read from
        // the look that follows it.
        InfoTableSession session(std::string(c.choice) +
                                 "\ndialog text 8008 Parking\ndialog click 1\n0,0\n");
        InfoTableCommand();
        ASSERT_EQ(session.Error(), "");
        // Look 1 comes before "Parking" is typed, so the format must already be set on an empty
        // field. A size of 250 previews as 750 twips.
        EXPECT_EQ(session.driver.looks.at(1)[kText].charFormat.heightTwips, c.height * 3);
        const ZcDbObjectPointer<ZcDbMText> text(PlacedContent(session).text, ZcDb::kForRead);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->textHeight(), c.height);
    }
}

TEST(WiteTabDialog, ASizeThatIsNoHeightGivesTheMessageAndKeepsTheDialogOpen)
{
    // TextSizeOf gives 0 for each of these, the value that stands for no usable height.
    for (const char* typed : {"abc", "0", "-5"}) {
        SCOPED_TRACE(typed);
        // The refused OK has to leave the dialog open for the last line, the click on Cancel that
        // ends the command.
        InfoTableSession session("dialog text 8008 Parking\ndialog text 8005 " +
                                 std::string(typed) + "\ndialog click 1\ndialog click 2\n");
        InfoTableCommand();
        ASSERT_EQ(session.Error(), "");
        EXPECT_NE(session.transcript.Text().find("\nMARVO: Text height must be numeric value"),
                  std::string::npos)
            << session.transcript.Text();
        EXPECT_EQ(session.transcript.Text().find("Pick insertion point"), std::string::npos);
        EXPECT_TRUE(session.driver.looks.back().shown);
        EXPECT_TRUE(session.ModelSpace().empty());
        EXPECT_TRUE(session.AnonymousBlocks().empty());
    }
}

TEST(WiteTabDialog, PureRedTextAndBlueTableAreTheirPaletteColours)
{
    InfoTableSession session("dialog click 8012\ncolor 255,0,0\ndialog click 8011\ncolor 0,0,255\n"
                             "dialog text 8008 Parking\ndialog click 1\n0,0\n");
    InfoTableCommand();
    ASSERT_EQ(session.Error(), "");
    // The text colour is chosen first, so it shows in look 1; the table colour follows and shows
    // in look 2.
    const CharFormat& preview = session.driver.looks.at(1)[kText].charFormat;
    EXPECT_FALSE(preview.autoColour);
    EXPECT_EQ(preview.colour, RGB(255, 0, 0));
    EXPECT_EQ(session.driver.looks.at(2)[kText].background, RGB(0, 0, 255));

    const TableContent table = PlacedContent(session);
    const ZcDbObjectPointer<ZcDbMText> text(table.text, ZcDb::kForRead);
    ASSERT_TRUE(text);
    // Pure red is stored as palette index 1, not as a true colour; the default black and white are
    // stored by colour instead.
    EXPECT_EQ(text->color(), ZcCmColor::fromIndex(1));
    ASSERT_EQ(table.fills.size(), 3u);
    // The rim and the face take the table's blue, index 5, and the band between them takes the
    // text's red.
    const int kFillIndices[] = {5, 1, 5};  // rim, band, face
    for (std::size_t i = 0; i < 3; ++i) {
        const ZcDbObjectPointer<ZcDbEntity> fill(table.fills[i], ZcDb::kForRead);
        EXPECT_EQ(fill->color(), ZcCmColor::fromIndex(kFillIndices[i])) << i;
    }
}

// Black text on a white table, as true colours.
TEST(WiteTabDialog, CancellingTheColourDialogsChangesNothing)
{
    InfoTableSession session("dialog click 8012\nesc\ndialog click 8011\nesc\n"
                             "dialog text 8008 Parking\ndialog click 1\n0,0\n");
    InfoTableCommand();
    ASSERT_EQ(session.Error(), "");
    // Each look is checked, so a colour that was set and later put back would fail too.
    for (const DialogLook& look : session.driver.looks) {
        EXPECT_TRUE(look[kText].charFormat.autoColour);
        EXPECT_EQ(look[kText].background, CLR_NONE);
    }
    const TableContent table = PlacedContent(session);
    const ZcDbObjectPointer<ZcDbMText> text(table.text, ZcDb::kForRead);
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->color().isByColor());
    // The preview leaves its colours to the control, but the drawn text gets an explicit black and
    // the face an explicit white.
    EXPECT_EQ(text->color().rgb(), 0x000000u);
    ASSERT_EQ(table.fills.size(), 3u);
    const ZcDbObjectPointer<ZcDbEntity> face(table.fills[2], ZcDb::kForRead);
    EXPECT_TRUE(face->color().isByColor());
    EXPECT_EQ(face->color().rgb(), 0xFFFFFFu);
}

struct RefusedCase {
    const char* name;
    const char* lines;    // after the text "Parking", before OK
    const char* message;  // the message box's caption and text; none for a silent refusal
};

TEST(WiteTabDialog, WhatCannotBeATableIsRefusedAndTheDialogStaysOpen)
{
    const RefusedCase kCases[] = {
        {"empty text", "dialog text 8008 \n", nullptr},
        {"width 0", "dialog text 8014 0\n",
         "MARVO: The table must be at least 60 wide for its rounded border: nothing drawn."},
        {"width 59", "dialog text 8014 59\n",
         "MARVO: The table must be at least 60 wide for its rounded border: nothing drawn."},
        {"width 2001", "dialog text 8014 2001\n",
         "Marvo: Please enter an integer between 0 and 2000."},
    };
    for (const RefusedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The case's lines run after "Parking" is typed, so the empty text case replaces it, while
        // the width cases keep a valid text and can fail on the width alone.
        InfoTableSession session(std::string("dialog text 8008 Parking\n") + c.lines +
                                 "dialog click 1\ndialog click 2\n");
        InfoTableCommand();
        ASSERT_EQ(session.Error(), "");
        const std::string& transcript = session.transcript.Text();
        // A silent refusal has no message to look for; the missing point prompt and the dialog
        // still shown are its evidence.
        if (c.message) {
            EXPECT_NE(transcript.find(std::string("\n") + c.message), std::string::npos)
                << transcript;
        }
        EXPECT_EQ(transcript.find("Pick insertion point"), std::string::npos);
        EXPECT_TRUE(session.driver.looks.back().shown);
        EXPECT_TRUE(session.ModelSpace().empty());
        EXPECT_TRUE(session.AnonymousBlocks().empty());
    }
}

TEST(WiteTabDialog, TheNarrowestTableIsDrawn)
{
    InfoTableSession session("dialog text 8008 P\ndialog text 8014 60\ndialog click 1\n0,0\n");
    InfoTableCommand();
    ASSERT_EQ(session.Error(), "");
    const TableContent table = PlacedContent(session);
    ASSERT_EQ(table.outlines.size(), 3u);
    // The first outline is the outer one. The table is centred on the block's origin, so a width
    // of 60 runs from -30 to 30.
    const ZcDbExtents board = ExtentsOf(table.outlines[0]);
    EXPECT_NEAR(board.minPoint().x, -30, 1e-9);
    EXPECT_NEAR(board.maxPoint().x, 30, 1e-9);
}

}  // namespace
