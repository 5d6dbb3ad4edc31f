/*
 * Plays scripts into the board dialogs and checks the controls, the remembered options, and the
 * blocks, entities and groups that result. A test sets lastOptions, builds a BoardSession from a
 * script, stores drawing settings if it needs them, and then runs a BoardCommand, which works on
 * that session. In a script, click 1 is OK, followed by the answers to the prompts it raises, and
 * click 2 closes the dialog. The driver's looks hold the dialog as it was before each action,
 * while lastOptions carries choices from one command to the next.
 */
#include "marvo/boards/board_dlg.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "marvo/boards/board_commands.h"
#include "marvo/frame/command_options.h"
#include "platform/db/block_reference.h"
#include "platform/db/mtext.h"
#include "platform/db/mtext_codes.h"
#include "platform/db/polyline.h"
#include "platform/db/database.h"
#include "tests/marvo/settings/settings_record.h"
#include "tests/marvo/ui/dialog_looks.h"
#include "tests/marvo/ui/plan_session.h"

namespace {

using BoardSession = PlanSession<LookingDriver>;

// Control ids for reading a look. The scripts spell the same numbers out, so a changed id has to
// be changed in both places.
constexpr int kText = 8037, kSide = 8038, kAsSign = 8040, kSize = 8041, kDescription = 8042,
              kDestination = 8043, kGeneration = 8044;

// A size's position here is also the number kept in lastOptions.boardSize: 0 is Huge, 3 is Small.
const std::vector<std::string> kSizes{"Huge", "Large", "Medium", "Small"};
const std::vector<std::string> kGenerations{"I Generation", "II Generation", "III Generation"};

// lastOptions is global and outlives a session, and closing a dialog writes to it. It is cleared
// before each test so that the order of tests does not matter, and after each so that nothing
// leaks into other tests of the same program.
class BoardDialogTest : public testing::Test {
protected:
    void SetUp() override { lastOptions = {}; }
    void TearDown() override { lastOptions = {}; }
};

// Visibility and contents are separate expectations, because a hidden list may still be filled:
// E-17a hides its size list but has the four sizes in it. The unnamed namespace keeps this type
// apart from types of the same name in other test sources.
struct OpeningCase {
    void (*command)();
    const char* caption;
    bool listsShown;
    std::vector<std::string> sides;
    std::vector<std::string> sizes;
    int droppedWidth;
};

TEST_F(BoardDialogTest, EachBoardTypeOpensWithItsListsAndTheRememberedOptions)
{
    const OpeningCase kCases[] = {
        {BoardCommand<M_E4_dlg>, "E-4", true, {"Right", "Left"}, kSizes, 70},
        {BoardCommand<M_E5_dlg>, "E-5", true, {"Right", "Left"}, kSizes, 70},
        {BoardCommand<M_E17a_dlg>, "E-17a", false, {}, kSizes, 150},
        {BoardCommand<M_E18a_dlg>, "E-18a", false, {}, {}, 0},
        {BoardCommand<M_E21_dlg>, "E-21", false, {}, {}, 0},
    };
    for (const OpeningCase& c : kCases) {
        // Set again for each case, because closing the previous dialog has overwritten it: E-17a,
        // for one, leaves rightSide at 0. The values differ from zero so that a dialog that
        // ignored the remembered options would fail.
        lastOptions = {.destination = 2, .addDescription = 1, .rightSide = 1, .insertAsSign = 1,
                       .boardSize = 1, .generation = 2};
        BoardSession session("dialog click 2\n");
        c.command();
        ASSERT_EQ(session.Error(), "") << c.caption;
        // The script has a single action, so look 0 is the dialog as it opened. The reference
        // points into the session and must not outlive it.
        const DialogLook& look = session.driver.looks.at(0);
        EXPECT_EQ(look.caption, c.caption);
        EXPECT_EQ(look[2].text, "Close");
        EXPECT_EQ(look[kAsSign].text, "Insert as roadsign");
        EXPECT_EQ(look[kDescription].text, "Add description");
        EXPECT_EQ(look[kAsSign].check, 1);
        EXPECT_EQ(look[kDescription].check, 1);
        EXPECT_TRUE(look[kDescription].enabled);
        EXPECT_EQ(look[kDestination].selection, 2);
        EXPECT_EQ(look[kGeneration].items, kGenerations);
        EXPECT_EQ(look[kGeneration].selection, 2);
        EXPECT_EQ(look[kSide].visible, c.listsShown) << c.caption;
        EXPECT_EQ(look[kSide].items, c.sides) << c.caption;
        // rightSide = 1 selects item 0, since "Right" comes first in the list: the flag and the
        // index run opposite ways. An empty list has no selection, which reads as -1.
        EXPECT_EQ(look[kSide].selection, c.sides.empty() ? -1 : 0) << c.caption;
        EXPECT_EQ(look[kSize].visible, c.listsShown) << c.caption;
        EXPECT_EQ(look[kSize].items, c.sizes) << c.caption;
        // boardSize is used as an index directly, so 1 selects "Large" wherever the list has
        // items, even if it is hidden.
        EXPECT_EQ(look[kSize].selection, c.sizes.empty() ? -1 : 1) << c.caption;
        EXPECT_EQ(look[kSize].droppedWidth, c.droppedWidth) << c.caption;
    }
}

TEST_F(BoardDialogTest, CloseKeepsTheChoicesForTheNextBoardDialog)
{
    {
        // Closing without a single OK must still store the choices. Side item 0 is "Right", so it
        // comes back as rightSide = 1; the other lists come back as the index selected.
        BoardSession session("dialog select 8043 3\ndialog select 8044 1\ndialog select 8041 3\n"
                             "dialog select 8038 0\ndialog check 8040 on\ndialog check 8042 on\n"
                             "dialog click 2\n");
        BoardCommand<M_E4_dlg>();
        ASSERT_EQ(session.Error(), "");
    }
    // Lists the six options the script touched. They are compared one at a time, so a failure
    // names the option that was lost.
    const CommandOptions expected{.destination = 3, .addDescription = 1, .rightSide = 1,
                                  .insertAsSign = 1, .boardSize = 3, .generation = 1};
    EXPECT_EQ(lastOptions.destination, expected.destination);
    EXPECT_EQ(lastOptions.addDescription, expected.addDescription);
    EXPECT_EQ(lastOptions.rightSide, expected.rightSide);
    EXPECT_EQ(lastOptions.insertAsSign, expected.insertAsSign);
    EXPECT_EQ(lastOptions.boardSize, expected.boardSize);
    EXPECT_EQ(lastOptions.generation, expected.generation);
}

// The hidden lists of a place-name dialog are what it stores: no side (Left), and no size
// where its size list is empty.
TEST_F(BoardDialogTest, APlaceNameDialogLeavesLeftAndNoSizeForTheNextDirectionBoard)
{
    // Starts from the right side and Medium, so that both the overwritten side and the kept size
    // can be seen after E-17a closes.
    lastOptions = {.rightSide = 1, .boardSize = 2};
    {
        BoardSession session("dialog click 2\n");
        BoardCommand<M_E17a_dlg>();
        ASSERT_EQ(session.Error(), "");
    }
    EXPECT_EQ(lastOptions.rightSide, 0);
    EXPECT_EQ(lastOptions.boardSize, 2) << "E-17a's hidden size list is filled and kept";
    {
        BoardSession session("dialog click 2\n");
        BoardCommand<M_E18a_dlg>();
        ASSERT_EQ(session.Error(), "");
    }
    // E-18a's size list is empty, so its selection is -1, and that is stored as 0xFF. The next
    // dialog must read 0xFF back as no selection, not as item 255.
    EXPECT_EQ(lastOptions.boardSize, 0xFF);

    // Draws without touching the side or size list, so the board depends on what the two dialogs
    // before it stored. With no size selected it is still drawn as Medium, letter S, and the
    // underscore at the end of its name goes with the left side.
    BoardSession session("dialog text 8037 Gdynia\ndialog click 1\n5,5\ndialog click 2\n");
    BoardCommand<M_E5_dlg>();
    ASSERT_EQ(session.Error(), "");
    const DialogLook& opened = session.driver.looks.at(0);
    EXPECT_EQ(opened[kSide].selection, 1) << "Left";
    EXPECT_EQ(opened[kSize].selection, -1);
    ASSERT_EQ(session.ModelSpace().size(), 1u);
    EXPECT_EQ(session.BlockNameOf(session.ModelSpace()[0]), "E-5_Gdynia_S_") << "Medium";
}

TEST_F(BoardDialogTest, ADescriptionGoesOnlyWithASign)
{
    lastOptions = {.addDescription = 1, .insertAsSign = 1};
    BoardSession session("dialog check 8040 off\ndialog check 8040 on\ndialog check 8042 on\n"
                         "dialog click 2\n");
    BoardCommand<M_E21_dlg>();
    ASSERT_EQ(session.Error(), "");
    const auto& looks = session.driver.looks;
    // One look per action, taken before the action is carried out. Look 0 is the opening, look 1
    // follows the sign's unticking, look 2 its ticking again, and look 3 the ticking of the
    // description.
    ASSERT_EQ(looks.size(), 4u);
    // Unticking the sign both disables the description box and clears it. A box that was merely
    // disabled would keep the tick and bring it back with the sign.
    EXPECT_FALSE(looks[1][kDescription].enabled);
    EXPECT_EQ(looks[1][kDescription].check, 0);
    EXPECT_TRUE(looks[2][kDescription].enabled);
    EXPECT_EQ(looks[2][kDescription].check, 0) << "ticking the sign again leaves it clear";
    EXPECT_EQ(looks[3][kDescription].check, 1);
}

TEST_F(BoardDialogTest, EveryOkDrawsOneBoardAndTheDialogStaysOpen)
{
    // Each OK is followed by one point, which becomes the position of that board. The second text
    // is typed into the same dialog, without running the command again.
    BoardSession session("dialog text 8037 Gdynia\ndialog click 1\n10,20\n"
                         "dialog text 8037 Sopot\ndialog click 1\n30,20\ndialog click 2\n");
    BoardCommand<M_E17a_dlg>();
    ASSERT_EQ(session.Error(), "");
    const std::vector<ZcDbObjectId> drawn = session.ModelSpace();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(session.BlockNameOf(drawn[0]), "E-17a_Gdynia_");
    EXPECT_EQ(session.BlockNameOf(drawn[1]), "E-17a_Sopot_");
    const ZcDbObjectPointer<ZcDbBlockReference> first(drawn[0], ZcDb::kForRead);
    EXPECT_EQ(first->position(), ZcGePoint3d(10, 20, 0));
    EXPECT_EQ(first->scaleFactors().sx, 1.0);
    // At each request for an action the dialog must be on screen, also right after a board was
    // drawn.
    for (const DialogLook& look : session.driver.looks)
        EXPECT_TRUE(look.shown);
    EXPECT_EQ(session.driver.looks.back()[kText].text, "Sopot");
    EXPECT_NE(session.transcript.Text().find("Regenerating model."), std::string::npos);
}

TEST_F(BoardDialogTest, AnEmptyTextAsksNothingAndDrawsNothing)
{
    // No point follows the OK. If the dialog asked for one, it would meet the closing line instead
    // of an answer.
    BoardSession session("dialog click 1\ndialog click 2\n");
    BoardCommand<M_E5_dlg>();
    ASSERT_EQ(session.Error(), "");
    EXPECT_TRUE(session.ModelSpace().empty());
    EXPECT_EQ(session.transcript.Text().find("Pick"), std::string::npos);
}

TEST_F(BoardDialogTest, TheSameBoardReusesItsBlockWhateverTheGenerationOrDestination)
{
    // The dialog stays open, so each OK adds to the choices before it. Side item 0 is chosen first
    // because cleared options open on "Left". The second OK changes generation and destination and
    // keeps the name ending in W; the third changes the size to Small, letter M; the fourth turns
    // the board left, which adds the underscore. Destination 1 draws no cross-out, so four boards
    // are four entities.
    BoardSession session("dialog text 8037 Gdynia\ndialog select 8038 0\ndialog click 1\n0,0\n"
                         "dialog select 8044 2\ndialog select 8043 1\ndialog click 1\n10,0\n"
                         "dialog select 8041 3\ndialog click 1\n20,0\n"
                         "dialog select 8038 1\ndialog click 1\n30,0\ndialog click 2\n");
    BoardCommand<M_E5_dlg>();
    ASSERT_EQ(session.Error(), "");
    const std::vector<ZcDbObjectId> drawn = session.ModelSpace();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(session.BlockNameOf(drawn[0]), "E-5_Gdynia_W");
    EXPECT_EQ(session.BlockNameOf(drawn[1]), "E-5_Gdynia_W");
    EXPECT_EQ(session.BlockNameOf(drawn[2]), "E-5_Gdynia_M");
    EXPECT_EQ(session.BlockNameOf(drawn[3]), "E-5_Gdynia_M_");
}

// What each board in model space shows: its block's name and the text of that block.
std::vector<std::pair<std::string, std::u32string>> BoardsShown(const BoardSession& session)
{
    std::vector<std::pair<std::string, std::u32string>> shown;
    for (const ZcDbObjectId id : session.ModelSpace()) {
        const std::string name = session.BlockNameOf(id);
        // The text is the first entity of the block; at() throws if the block has no content.
        const ZcDbObjectPointer<ZcDbMText> text(session.BlockContent(name).at(0), ZcDb::kForRead);
        const std::vector<std::u32string> paragraphs = MTextParagraphs(text->contents());
        // Anything but a single paragraph becomes an empty string, so a text that was broken up or
        // lost fails the comparison.
        shown.emplace_back(name, paragraphs.size() == 1 ? paragraphs[0] : U"");
    }
    return shown;
}

// texts and shown run in parallel: entry i of shown is the board drawn for entry i of texts. The
// texts of one case share a drawing, which is how their names come to collide.
struct NamingCase {
    void (*command)();
    std::vector<std::string> texts;  // typed one after another, each board at its own point
    std::vector<std::pair<std::string, std::u32string>> shown;
};

// Block names ignore letter case, Polish letters too, as other programs read them: a board
// never shows the text of a block drawn for another spelling, nor for another text that makes
// the same name. A block is reused only for the text it shows; otherwise suffixes keep names
// unique.
TEST_F(BoardDialogTest, EachBoardShowsItsOwnTextUnderABlockNameOfItsOwn)
{
    // In the first case "Gdynia" takes the plain name, "GDYNIA" collides with it and gets _2, and
    // "gdynia" gets _3. The second "GDYNIA" then finds the _2 block already showing its text and
    // reuses it. In the Sopot case the slash and the comma both turn into an underscore, so three
    // texts make one name and are told apart by suffix. Place-name boards end in an underscore of
    // their own, hence the double one in "__2".
    const NamingCase kCases[] = {
        {BoardCommand<M_E4_dlg>,
         {"Gdynia", "GDYNIA", "gdynia", "GDYNIA", "Gdynia"},
         {{"E-4_Gdynia_W", U"Gdynia"}, {"E-4_GDYNIA_W_2", U"GDYNIA"}, {"E-4_gdynia_W_3", U"gdynia"},
          {"E-4_GDYNIA_W_2", U"GDYNIA"}, {"E-4_Gdynia_W", U"Gdynia"}}},
        {BoardCommand<M_E5_dlg>,
         {"Kołobrzeg", "KOŁOBRZEG", "Kołobrzeg"},
         {{"E-5_Kołobrzeg_W", U"Kołobrzeg"}, {"E-5_KOŁOBRZEG_W_2", U"KOŁOBRZEG"},
          {"E-5_Kołobrzeg_W", U"Kołobrzeg"}}},
        {BoardCommand<M_E17a_dlg>,
         {"Łeba", "łeba"},
         {{"E-17a_Łeba_", U"Łeba"}, {"E-17a_łeba__2", U"łeba"}}},
        {BoardCommand<M_E21_dlg>,
         {"żółw", "ŻÓŁW", "Żółw"},
         {{"E-21_żółw_", U"żółw"}, {"E-21_ŻÓŁW__2", U"ŻÓŁW"}, {"E-21_Żółw__3", U"Żółw"}}},
        {BoardCommand<M_E21_dlg>,
         {"Gdańsk / Sopot", "Gdańsk , Sopot", "Gdańsk _ Sopot", "Gdańsk / Sopot"},
         {{"E-21_Gdańsk _ Sopot_", U"Gdańsk / Sopot"}, {"E-21_Gdańsk _ Sopot__2", U"Gdańsk , Sopot"},
          {"E-21_Gdańsk _ Sopot__3", U"Gdańsk _ Sopot"}, {"E-21_Gdańsk _ Sopot_", U"Gdańsk / Sopot"}}},
        {BoardCommand<M_E5_dlg>,
         {"Kraków, Nowa Huta", "A<B>C\\D\"E:F;G?H*I|J=K`L {M}"},
         {{"E-5_Kraków_ Nowa Huta_W", U"Kraków, Nowa Huta"},
          {"E-5_A_B_C_D_E_F_G_H_I_J_K_L {M}_W", U"A<B>C\\D\"E:F;G?H*I|J=K`L {M}"}}},
    };
    for (const NamingCase& c : kCases) {
        // Needed in each round, since closing an E-17a or E-21 dialog leaves its own side behind
        // for the next case.
        lastOptions = {.rightSide = 1, .boardSize = 0};  // direction boards: to the right, Huge
        std::string script;
        // Board i is placed at 10 * i, 0, so three texts go to 0,0, then 10,0, then 20,0.
        for (std::size_t i = 0; i < c.texts.size(); ++i)
            script += "dialog text 8037 " + c.texts[i] + "\ndialog click 1\n" + std::to_string(10 * i) + ",0\n";
        // A new session for each case brings a new drawing, so suffixes start over and cases
        // cannot collide with each other.
        BoardSession session(script + "dialog click 2\n");
        c.command();
        ASSERT_EQ(session.Error(), "") << c.texts[0];
        EXPECT_EQ(BoardsShown(session), c.shown) << c.texts[0];
    }
}

// A block name holds at most 255 characters: a longer one is cut, and suffixed from "_1" so that
// boards of texts alike in their first characters keep names of their own.
TEST_F(BoardDialogTest, ATextTooLongForABlockNameIsCutAndSuffixed)
{
    // The three texts differ only in character 301, far beyond the cut, so their cut names are
    // equal.
    const std::string common(300, 'x');
    // 5 characters of prefix and 248 of text make 253, which leaves two for the suffix: 255 in
    // all.
    const std::string cut = "E-21_" + std::string(248, 'x');
    BoardSession session("dialog text 8037 " + common + "ą\ndialog click 1\n0,0\n"
                         "dialog text 8037 " + common + "ę\ndialog click 1\n10,0\n"
                         "dialog text 8037 " + common + "ą\ndialog click 1\n20,0\ndialog click 2\n");
    BoardCommand<M_E21_dlg>();
    ASSERT_EQ(session.Error(), "");
    const auto shown = BoardsShown(session);
    ASSERT_EQ(shown.size(), 3u);
    // A cut name is suffixed from _1 even when nothing collides with it yet, because it no longer
    // stands for the whole text. The third board finds the block by the text it shows and so
    // returns to _1.
    EXPECT_EQ(shown[0].first, cut + "_1");
    EXPECT_EQ(shown[1].first, cut + "_2");
    EXPECT_EQ(shown[2].first, cut + "_1");
    // Just the name is cut: the board still shows all 301 characters.
    EXPECT_EQ(shown[0].second, std::u32string(300, U'x') + U"ą");
    EXPECT_EQ(shown[1].second, std::u32string(300, U'x') + U"ę");
}

// A shorter name takes its suffix whole as long as it fits, and is cut only when it would not.
TEST_F(BoardDialogTest, ASuffixThatWouldPassTheLimitCutsTheName)
{
    const std::string text(249, 'y');  // "E-21_" + text + "_" is 255 characters
    // The first name fits exactly and gets no suffix. The second differs only in case, so it
    // collides and needs _2, which would make 257 characters. It is therefore cut to 253 before
    // the suffix goes on, losing one Y and the final underscore. The count starts at 2 because the
    // name itself was not too long.
    BoardSession session("dialog text 8037 " + text + "\ndialog click 1\n0,0\n"
                         "dialog text 8037 " + std::string(249, 'Y') + "\ndialog click 1\n10,0\n"
                         "dialog click 2\n");
    BoardCommand<M_E21_dlg>();
    ASSERT_EQ(session.Error(), "");
    const auto shown = BoardsShown(session);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, "E-21_" + text + "_");
    EXPECT_EQ(shown[1].first, "E-21_" + std::string(248, 'Y') + "_2");
}

// The message names the refused character by its code, because a control character could not be
// seen in print.
struct RefusedText {
    std::string text;
    const char* message;
};

TEST_F(BoardDialogTest, OnlyAControlCharacterRefusesAText)
{
    // The \x7F stands last in its literal on purpose: a hex escape takes in any hex digits that
    // follow it.
    const RefusedText kCases[] = {
        {"Gdynia\tSopot", "\nA board text cannot hold the character U+0009: nothing drawn."},
        {"Gdynia\x7F", "\nA board text cannot hold the character U+007F: nothing drawn."},
    };
    for (const RefusedText& c : kCases) {
        // There is no point after the OK, because the text must be refused before the user is
        // asked for a place.
        BoardSession session("dialog text 8037 " + c.text + "\ndialog click 1\ndialog click 2\n");
        BoardCommand<M_E21_dlg>();
        ASSERT_EQ(session.Error(), "") << c.text;
        EXPECT_NE(session.transcript.Text().find(c.message), std::string::npos)
            << session.transcript.Text();
        EXPECT_TRUE(session.ModelSpace().empty());
        EXPECT_TRUE(session.driver.looks.back().shown) << "the dialog stays open";
    }
}

TEST_F(BoardDialogTest, APolishPlaceNameIsABlockName)
{
    // Polish letters and the space go into the block name as typed; neither is replaced by an
    // underscore.
    BoardSession session("dialog text 8037 Łódź Śródmieście\ndialog click 1\n0,0\ndialog click 2\n");
    BoardCommand<M_E17a_dlg>();
    ASSERT_EQ(session.Error(), "");
    ASSERT_EQ(session.ModelSpace().size(), 1u);
    EXPECT_EQ(session.BlockNameOf(session.ModelSpace()[0]), "E-17a_Łódź Śródmieście_");
}

// Braces would be formatting in a multiline text and vanish from the board.
TEST_F(BoardDialogTest, TheBoardShowsItsTextAsTyped)
{
    BoardSession session("dialog text 8037 Gdynia {Orłowo}\ndialog click 1\n0,0\ndialog click 2\n");
    BoardCommand<M_E21_dlg>();
    ASSERT_EQ(session.Error(), "");
    const std::vector<ZcDbObjectId> content = session.BlockContent("E-21_Gdynia {Orłowo}_");
    ASSERT_FALSE(content.empty());
    const ZcDbObjectPointer<ZcDbMText> text(content[0], ZcDb::kForRead);
    ASSERT_TRUE(text);
    // contents() holds multiline text codes, in which a literal brace needs a backslash before it.
    // The comparison therefore goes through MTextParagraphs, which gives the characters a reader
    // would see.
    EXPECT_EQ(MTextParagraphs(text->contents()), std::vector<std::u32string>{U"Gdynia {Orłowo}"});
}

TEST_F(BoardDialogTest, ADeletedBoardIsCrossedOutOutsideItsGroup)
{
    // Item 3 of the destination list is "Deleted", the choice that adds the two cross lines.
    lastOptions.destination = 3;
    BoardSession session("dialog text 8037 Gdynia\ndialog click 1\n0,0\ndialog click 2\n");
    BoardCommand<M_E17a_dlg>();
    ASSERT_EQ(session.Error(), "");
    const std::vector<ZcDbObjectId> drawn = session.ModelSpace();
    // The board comes first and its two cross lines after it.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(session.ModelSpaceOf<ZcDbPolyline>().size(), 2u);
    const ZcDbObjectPointer<ZcDbPolyline> cross(drawn[1], ZcDb::kForRead);
    EXPECT_EQ(cross->colorIndex(), 1);
    // The board in place: 1000 x 530 about its bottom edge's middle.
    ZcGePoint3d start, end;
    cross->getStartPoint(start);
    cross->getEndPoint(end);
    // With the board placed at 0,0 its width of 1000 runs from -500 to 500 and its height from 0
    // to 530. The first cross line goes from the upper right corner to the lower left.
    EXPECT_TRUE(start.isEqualTo(ZcGePoint3d(500, 530, 0), 1e-9)) << start.y;
    EXPECT_TRUE(end.isEqualTo(ZcGePoint3d(-500, 0, 0), 1e-9)) << end.y;
    ASSERT_EQ(session.Groups().size(), 1u);
    // The group holds the board alone, so the cross lines can be moved or erased without it.
    EXPECT_EQ(session.Groups()[0], std::vector<ZcDbObjectId>{drawn[0]});
}

TEST_F(BoardDialogTest, AsASignTheBoardAfterPostAndLeaderIsCrossedOut)
{
    lastOptions = {.destination = 3, .addDescription = 1, .insertAsSign = 1};
    BoardSession session("dialog text 8037 Gdynia\ndialog click 1\n"
                         "0,0\n10,0\n5,-3\n5,-10\n12,-10\nenter\ndialog click 2\n");
    // Stored after the session is built, since it needs the session's drawing, and before the
    // command that reads it. Deleted is item 3 in the dialog, yet its layer "Del" stands third in
    // this record, ahead of "Tmp": the two orders differ.
    StoreSettings(session.database, {"Ex", "De", "Del", "Tmp"});
    BoardCommand<M_E21_dlg>();
    ASSERT_EQ(session.Error(), "");
    const std::vector<ZcDbObjectId> drawn = session.ModelSpace();
    ASSERT_EQ(drawn.size(), 6u) << "post, leader, board, description, two cross lines";
    EXPECT_EQ(session.BlockNameOf(drawn[0]), "Slupek1");
    EXPECT_EQ(session.BlockNameOf(drawn[2]), "E-21_Gdynia_");
    ZcDbExtents board;
    {
        const ZcDbObjectPointer<ZcDbEntity> reference(drawn[2], ZcDb::kForRead);
        // The board's place depends on the leader, so its corner is taken from its extents instead
        // of being written out as numbers.
        reference->getGeomExtents(board);
        EXPECT_EQ(reference->layer(), "Del");
    }
    const ZcDbObjectPointer<ZcDbPolyline> cross(drawn[4], ZcDb::kForRead);
    ZcGePoint3d start;
    cross->getStartPoint(start);
    EXPECT_NEAR(start.x, board.maxPoint().x, 1e-9);
    EXPECT_NEAR(start.y, board.maxPoint().y, 1e-9);
    ASSERT_EQ(session.Groups().size(), 1u);
    // The first four entities make up the sign; the two cross lines stay outside the group, as
    // they do for a board placed on its own.
    EXPECT_EQ(session.Groups()[0], (std::vector<ZcDbObjectId>(drawn.begin(), drawn.begin() + 4)));
}

// Whether the user cancels a prompt or ends the leader before it gives the board a direction,
// nothing of the sign stays: no post, no leader, no cross-out, no group, not even an empty one.
// The board's block stays defined and the dialog comes back.
TEST_F(BoardDialogTest, ASignStoppedHalfWayLeavesNothingButTheBlock)
{
    struct StopCase {
        const char* name;
        const char* answers;  // after OK
        int lines;            // printed to say why
    };
    // The cases stop at successive prompts. In the last one the leader has a real first segment,
    // but its final point repeats 5,-10, so the segment that should give the direction has no
    // length. Cancelling prints nothing; a leader without direction prints one line.
    const StopCase kCases[] = {
        {"cancel at the first point", "esc\n", 0},
        {"cancel at the post", "0,0\n10,0\nesc\n", 0},
        {"leader ended at its first point", "0,0\n10,0\n5,-3\nenter\n", 1},
        {"leader ending in no length", "0,0\n10,0\n5,-3\n5,-10\n5,-10\nenter\n", 1},
    };
    for (const StopCase& c : kCases) {
        // Deleted, with a description, so that a sign left behind would bring every kind of extra
        // entity with it.
        lastOptions = {.destination = 3, .addDescription = 1, .insertAsSign = 1};
        BoardSession session(std::string("dialog text 8037 Gdynia\ndialog click 1\n") + c.answers +
                             "dialog click 2\n");
        BoardCommand<M_E17a_dlg>();
        ASSERT_EQ(session.Error(), "") << c.name;
        std::vector<ZcDbObjectId> live;
        for (const ZcDbObjectId id : session.ModelSpace()) {
            // Erased entities keep their ids in model space but do not open, so those that do open
            // are counted as still present.
            if (const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead); entity)
                live.push_back(id);
        }
        EXPECT_TRUE(live.empty()) << c.name;
        EXPECT_TRUE(session.Groups().empty()) << c.name;
        // The block is defined before the prompts are answered, so even a cancel at the first
        // point leaves it in the drawing.
        EXPECT_TRUE(session.HasBlock("E-17a_Gdynia_")) << c.name;
        // Compares the count, not mere presence, so a message printed twice fails as well.
        EXPECT_EQ(session.Printed("the sign is not placed."), c.lines)
            << c.name << session.transcript.Text();
        EXPECT_TRUE(session.driver.looks.back().shown) << c.name;
    }
}

TEST_F(BoardDialogTest, WithoutGroupingNoGroupIsMade)
{
    BoardSession session("dialog text 8037 Gdynia\ndialog click 1\n0,0\ndialog click 2\n");
    // The final "False" switches grouping off. A record that stops before this value, like the
    // four-layer one stored for the crossed-out sign, still groups.
    StoreSettings(session.database, {"0", "0", "0", "0", 1.0, "0", 1.0, "False"});
    BoardCommand<M_E5_dlg>();
    ASSERT_EQ(session.Error(), "");
    EXPECT_EQ(session.ModelSpace().size(), 1u);
    EXPECT_TRUE(session.Groups().empty());
}

}  // namespace
