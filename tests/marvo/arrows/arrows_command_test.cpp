/*
 * Runs ArrowsCommand in scripted sessions and inspects what it leaves in the drawing, the
 * transcript and the dialog. The script holds the dialog actions and the point answers in the
 * order the command consumes them, so it is complete before the command starts. A full insert adds
 * the arrow, the description line and the description block in that order, which is why the tests
 * index model space by position. lastOptions outlives a command run, so the fixture resets it
 * around each test. The test for coinciding axis points goes through RunInBuild instead, to cover
 * both language builds.
 */
#include "marvo/arrows/arrows_command.h"

#include <gtest/gtest.h>

#include <numbers>

#include "marvo/frame/command_options.h"
#include "platform/db/hatch.h"
#include "platform/db/polyline.h"
#include "platform/ui/list_ctrl.h"
#include "tests/marvo/arrows/arrows_session.h"
#include "tests/marvo/ui/build_run.h"
#include "tests/marvo/ui/plan_content.h"
#include "tests/marvo/settings/settings_record.h"

namespace {

// Picks the road direction along +x, the arrow at (20, 5), then the description line.
constexpr const char* kPointsAndLine =
    "0,0\n10,0\n20,5\n"
    "22,8\n30,8\nenter\n";

// Selects the row, the length and the destination, presses Insert, feeds the answers and closes
// the dialog. The answers must end with a newline, because the closing click is appended directly
// after them.
std::string InsertScript(int row, int length, int destination, const std::string& answers)
{
    return "dialog select 8028 " + std::to_string(row) + "\n" + "dialog select 8085 " +
           std::to_string(length) + "\n" + "dialog select 8031 " + std::to_string(destination) +
           "\n" + "dialog click 8029\n" + answers + "dialog click 2\n";
}

// Resetting before a test protects it from options left by others, and resetting afterwards keeps
// its own from leaking out.
class ArrowsCommandTest : public testing::Test {
protected:
    void SetUp() override { lastOptions = {}; }
    void TearDown() override { lastOptions = {}; }
};

TEST_F(ArrowsCommandTest, InsertsTheShortStraightArrowAsTheUserAsked)
{
    // Row 0 is P-8A, length 1 is Short and destination 1 is Designed, which leads to block P-8A_K,
    // area 1.21 and the text "Desi.".
    ArrowsSession session(InsertScript(0, 1, 1, kPointsAndLine));
    ArrowsCommand();
    ASSERT_EQ(session.Error(), "");

    const std::vector<ZcDbObjectId> drawn = session.ModelSpace();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(session.BlockNameOf(drawn[0]), "P-8A_K");
    {
        const ZcDbObjectPointer<ZcDbBlockReference> arrow(drawn[0], ZcDb::kForRead);
        EXPECT_EQ(arrow->position(), ZcGePoint3d(20, 5, 0));
        EXPECT_EQ(arrow->rotation(), 0.0);
        EXPECT_EQ(arrow->scaleFactors().sx, 1.0);
        EXPECT_EQ(arrow->scaleFactors().sz, 1.0);
        EXPECT_EQ(arrow->layer(), "0");
    }
    {
        const ZcDbObjectPointer<ZcDbPolyline> line(drawn[1], ZcDb::kForRead);
        ASSERT_TRUE(line);
        // The line runs from (22, 8) to (30, 8) and enter ends it; the description block is then
        // expected at its last point.
        EXPECT_EQ(line->numVerts(), 2u);
    }
    EXPECT_EQ(session.BlockNameOf(drawn[2]), "P_Description_Horizontal");
    {
        const ZcDbObjectPointer<ZcDbBlockReference> description(drawn[2], ZcDb::kForRead);
        EXPECT_EQ(description->position(), ZcGePoint3d(30, 8, 0));
    }
    const std::map<std::string, std::string> expected{
        {"Symbol", "P-8A"}, {"Length", "Short"}, {"Area", "1.21"},
        {"Destination", "Desi."}, {"Area_of_rm", ""}};
    EXPECT_EQ(plan::AttributeTexts(drawn[2]), expected);
    ASSERT_EQ(session.Groups().size(), 1u);
    // The group must hold all three entities, in the order in which they were drawn.
    EXPECT_EQ(session.Groups()[0], drawn);
    EXPECT_EQ(session.BlockContent("P-8A_K").size(), 2u);
    EXPECT_EQ(lastOptions.destination, 1);
}

TEST_F(ArrowsCommandTest, AsksTheRoadDirectionTheInsertionPointAndTheDescriptionLine)
{
    ArrowsSession session(InsertScript(0, 0, 0, kPointsAndLine));
    ArrowsCommand();
    ASSERT_EQ(session.Error(), "");
    const std::string& text = session.transcript.Text();
    const char* const kPrompts[] = {
        "Pick first point parallel to road axis", "Pick second point parallel to road axis",
        "Pick insertion point", "Pick first point for desription line", "Pick next point"};
    std::size_t at = 0;
    for (const char* prompt : kPrompts) {
        // Each search starts where the previous prompt was found, so the order of the prompts is
        // tested and not just their presence. After a miss the position is npos, and the remaining
        // searches fail too.
        at = text.find(prompt, at);
        EXPECT_NE(at, std::string::npos) << prompt << " in " << text;
    }
    EXPECT_NE(text.find("Regenerating model.", at), std::string::npos) << text;
}

// One combination of list row and length item, with the block and the two description texts it
// must lead to.
struct VariantCase {
    int row;
    int length;  // the length combo's item when Insert is pressed
    const char* block;
    const char* lengthText;
    const char* area;
};

TEST_F(ArrowsCommandTest, TheRowAndLengthGiveTheBlockAndItsAttributes)
{
    // Rows with a single variant ignore the length item: row 2 gives P-8C with an empty length and
    // 2.87 for both items. The area texts are not the outline areas rounded, so one cannot be
    // derived from the other: P-8H_D expects 3.85 here, while its outline encloses 3.7763.
    const VariantCase kCases[] = {
        {0, 0, "P-8A_D", "Long", "1.59"},  {0, 1, "P-8A_K", "Short", "1.21"},
        {2, 0, "P-8C", "", "2.87"},        {2, 1, "P-8C", "", "2.87"},
        {3, 1, "P-8D_K", "Short", "1.49"}, {7, 0, "P-8H_D", "Long", "3.85"},
        {8, 1, "P-8I", "", "3.75"},        {10, 0, "P-9B", "", "4.15"},
    };
    for (const VariantCase& c : kCases) {
        // The length is chosen while a two-variant arrow is selected, then the row.
        ArrowsSession session("dialog select 8028 0\ndialog select 8085 " +
                              std::to_string(c.length) + "\ndialog select 8028 " +
                              std::to_string(c.row) + "\ndialog click 8029\n" + kPointsAndLine +
                              "dialog click 2\n");
        ArrowsCommand();
        ASSERT_EQ(session.Error(), "") << c.block;
        const std::vector<ZcDbObjectId> drawn = session.ModelSpace();
        ASSERT_EQ(drawn.size(), 3u) << c.block;
        EXPECT_EQ(session.BlockNameOf(drawn[0]), c.block);
        const auto texts = plan::AttributeTexts(drawn[2]);
        EXPECT_EQ(texts.at("Length"), c.lengthText) << c.block;
        EXPECT_EQ(texts.at("Area"), c.area) << c.block;
    }
}

TEST_F(ArrowsCommandTest, OpensWithTheCatalogueTheTextsAndTheRememberedDestination)
{
    // Set before the dialog opens, so that the combo's initial selection can only be 3 if the
    // remembered value is used.
    lastOptions.destination = 3;
    ArrowsSession session("dialog click 2\n");
    ArrowsCommand();
    ASSERT_EQ(session.Error(), "");
    const WatchingDriver& seen = session.driver;
    EXPECT_EQ(seen.caption, "Arrows");
    EXPECT_EQ(seen.insertText, "Insert");
    EXPECT_EQ(seen.closeText, "Close");
    EXPECT_EQ(seen.destinations.items,
              (std::vector<std::string>{"Existing", "Designed", "Templorary", "Deleted"}));
    EXPECT_EQ(seen.destinations.selection, 3);

    const ControlState& list = seen.arrowList;
    ASSERT_EQ(list.columns.size(), 4u);
    EXPECT_EQ(list.columns[0].heading, "Symbol");
    EXPECT_EQ(list.columns[0].width, 80);
    EXPECT_EQ(list.columns[1].heading, "Description");
    EXPECT_EQ(list.columns[1].width, 240);
    // The last two columns carry the long and short area texts of each row but have no width, so
    // the user does not see them.
    EXPECT_EQ(list.columns[2].width, 0);
    EXPECT_EQ(list.columns[3].width, 0);
    ASSERT_EQ(list.rows.size(), 11u);
    EXPECT_EQ(list.rows[0].texts, (std::vector<std::string>{"P-8A", "Stright arrow", "1.59", "1.21"}));
    EXPECT_EQ(list.rows[10].texts, (std::vector<std::string>{"P-9B", "Giude right arrow", "4.15", ""}));
    for (int row = 0; row < 11; ++row) {
        // The image index equals the row index, so the small images have to follow the catalogue's
        // order.
        EXPECT_EQ(list.rows[row].image, row);
        // No row is selected at the start; the user has to choose an arrow before Insert does
        // anything.
        EXPECT_EQ(list.rows[row].state & LVIS_SELECTED, 0u) << row;
    }
    ASSERT_NE(list.smallImages, nullptr);
    EXPECT_EQ(seen.lengthShown.front(), true);
    // Closing without an insert leaves the remembered destination as it was.
    EXPECT_EQ(lastOptions.destination, 3);
}

TEST_F(ArrowsCommandTest, TheLengthComboIsOfferedOnlyForArrowsWithTwoLengths)
{
    ArrowsSession session("dialog select 8028 9\ndialog select 8028 6\ndialog select 8028 2\n"
                          "dialog select 8028 0\ndialog click 2\n");
    ArrowsCommand();
    ASSERT_EQ(session.Error(), "");
    // The first entry is the state on opening, before a row is selected. The others follow the
    // script: row 9 (P-9A) hides the combo, row 6 (P-8G) shows it, row 2 (P-8C) hides it and row 0
    // (P-8A) shows it again.
    EXPECT_EQ(session.driver.lengthShown, (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(ArrowsCommandTest, ARoadTowardsMinusXTurnsTheArrowAndItsDescriptionByPi)
{
    // The axis is picked from (10, 0) to (0, 0), so the direction is (-10, 0) and its angle is pi.
    // The order of the two points matters, not just the line through them.
    ArrowsSession session(InsertScript(0, 0, 0, "10,0\n0,0\n5,5\n6,6\n8,8\nenter\n"));
    StoreSettings(session.database, {"0", "0", "0", "0", 1.0, "0", 2.5, "True", 0.01});
    ArrowsCommand();
    ASSERT_EQ(session.Error(), "");
    const std::vector<ZcDbObjectId> drawn = session.ModelSpace();
    ASSERT_EQ(drawn.size(), 3u);
    const ZcDbObjectPointer<ZcDbBlockReference> arrow(drawn[0], ZcDb::kForRead);
    EXPECT_NEAR(arrow->rotation(), std::numbers::pi, 1e-12);
    const ZcDbObjectPointer<ZcDbBlockReference> description(drawn[2], ZcDb::kForRead);
    EXPECT_NEAR(description->rotation(), std::numbers::pi, 1e-12);
    // The description scale alone: the unit factor is not applied to arrows.
    EXPECT_EQ(description->scaleFactors().sx, 2.5);
    EXPECT_EQ(description->scaleFactors().sy, 2.5);
    EXPECT_EQ(description->scaleFactors().sz, 2.5);
}

TEST_F(ArrowsCommandTest, EverythingGoesOnTheDestinationsLayerOfTheSettings)
{
    ArrowsSession session(InsertScript(4, 0, 2, kPointsAndLine));
    // Four different layer names show which one is taken. Destination 2 is the third item of the
    // combo but uses the fourth layer, D, so the settings do not list the layers in the combo's
    // order.
    StoreSettings(session.database, {"A", "B", "C", "D"});
    ArrowsCommand();
    ASSERT_EQ(session.Error(), "");
    for (const ZcDbObjectId id : session.ModelSpace()) {
        const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
        EXPECT_EQ(entity->layer(), "D");
    }
    EXPECT_EQ(plan::AttributeTexts(session.ModelSpace()[2]).at("Destination"), "Temp.");
}

TEST_F(ArrowsCommandTest, WithoutASelectedRowNothingIsAskedOrInserted)
{
    // Only the destination is chosen before Insert is pressed; the list has no selected row.
    ArrowsSession session("dialog select 8031 1\ndialog click 8029\ndialog click 2\n");
    ArrowsCommand();
    ASSERT_EQ(session.Error(), "");
    EXPECT_TRUE(session.ModelSpace().empty());
    EXPECT_TRUE(session.Groups().empty());
    EXPECT_EQ(session.transcript.Text().find("Pick"), std::string::npos);
    EXPECT_NE(session.transcript.Text().find("Regenerating model."), std::string::npos);
    // The destination is remembered although nothing was inserted, so it is stored regardless of
    // the missing row.
    EXPECT_EQ(lastOptions.destination, 1);
}

TEST_F(ArrowsCommandTest, ARefusedPointInsertsNothing)
{
    // The answers stop at successive prompts: the first axis point with esc and with enter, then
    // the second axis point, then the insertion point.
    const char* const kAnswers[] = {"esc\n", "enter\n", "0,0\nesc\n", "0,0\n10,0\nenter\n"};
    for (const char* answers : kAnswers) {
        ArrowsSession session(InsertScript(0, 0, 0, answers));
        ArrowsCommand();
        ASSERT_EQ(session.Error(), "") << answers;
        EXPECT_TRUE(session.ModelSpace().empty()) << answers;
        EXPECT_TRUE(session.Groups().empty()) << answers;
        // The block definition must not exist either, so it may be built only after all three
        // points have been accepted.
        EXPECT_FALSE(session.HasBlock("P-8A_D")) << answers;
    }
}

// Two axis points with no direction between them say so, in each build, before the insertion
// point is asked; the dialog is back for the next try.
TEST_F(ArrowsCommandTest, AxisPointsThatCoincideSayWhyAndInsertNothing)
{
    struct Case {
        const char* plugin;
        const char* points;
        const char* message;
    };
    const char* const english =
        "\nThe two points coincide and give the arrow no direction: nothing drawn.";
    const Case cases[] = {
        {MARVO_PLUGIN_EN, "5,5\n5,5\n", english},
        {MARVO_PLUGIN_PL, "5,5\n5,5\n",
         "\nOba punkty się pokrywają i nie wyznaczają kierunku strzałki: nic nie narysowano."},
        // One above the other: no direction in the plan either.
        {MARVO_PLUGIN_EN, "5,5,0\n5,5,3\n", english},
    };
    for (const Case& c : cases) {
        // The answers start with the coinciding pair, press Insert again and then give usable
        // points. Row, length and destination are not selected a second time, so the dialog has to
        // keep them after the failed try.
        const BuildRun run = RunInBuild(
            c.plugin, "M_Strzalki\n" + InsertScript(0, 0, 0,
                                                    c.points + std::string("dialog click 8029\n") +
                                                        kPointsAndLine));
        // Exactly one occurrence: the first try reports the problem and the second must not repeat
        // it.
        EXPECT_EQ(Occurrences(run.transcript, c.message), 1) << c.points << run.transcript;
        // Asked by the second try only.
        EXPECT_EQ(Occurrences(run.transcript, "Pick insertion point"), 1) << run.transcript;
        EXPECT_EQ(run.drawn, 3u) << c.points;  // by the second try
    }
}

TEST_F(ArrowsCommandTest, ADescriptionLineRefusedAtItsFirstPointLeavesTheArrowGroupedAlone)
{
    // Esc comes at the first point of the description line, when the arrow is already placed. The
    // arrow stays and still gets a group, but there is neither a line nor a description block.
    ArrowsSession session(InsertScript(0, 0, 0, "0,0\n10,0\n20,5\nesc\n"));
    ArrowsCommand();
    ASSERT_EQ(session.Error(), "");
    const std::vector<ZcDbObjectId> drawn = session.ModelSpace();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(session.BlockNameOf(drawn[0]), "P-8A_D");
    EXPECT_EQ(session.Groups(), (std::vector<std::vector<ZcDbObjectId>>{drawn}));
}

TEST_F(ArrowsCommandTest, ADescriptionLineRefusedAtItsSecondPointPutsTheBlockAtTheFirst)
{
    ArrowsSession session(InsertScript(0, 0, 0, "0,0\n10,0\n20,5\n22,8\nenter\n"));
    ArrowsCommand();
    ASSERT_EQ(session.Error(), "");
    const std::vector<ZcDbObjectId> drawn = session.ModelSpace();
    ASSERT_EQ(drawn.size(), 2u);
    // One point makes no line, so no polyline is drawn; the description block still appears, at
    // the only point given.
    EXPECT_TRUE(session.ModelSpaceOf<ZcDbPolyline>().empty());
    const ZcDbObjectPointer<ZcDbBlockReference> description(drawn[1], ZcDb::kForRead);
    EXPECT_EQ(description->position(), ZcGePoint3d(22, 8, 0));
    EXPECT_EQ(session.Groups(), (std::vector<std::vector<ZcDbObjectId>>{drawn}));
}

// The toolkit's line naming the missing file is all: the drawing itself is fine.
TEST_F(ArrowsCommandTest, AMissingDescriptionTemplateIsNamedAndTheArrowAndLineStay)
{
    ArrowsSession session(InsertScript(0, 0, 0, kPointsAndLine));
    // The last name takes the place of the horizontal description template, the one these inserts
    // use; no file exists for P_Missing.
    StoreSettings(session.database, {"0", "0", "0", "0", 1.0, "0", 1.0, "True", 0.001, 1.0,
                                     short{2}, "P_Description_Vertical", "P_Missing"});
    ArrowsCommand();
    ASSERT_EQ(session.Error(), "");
    EXPECT_EQ(session.Printed("\nError reading a dwg-file." MARVO_SOURCE_DIR
                              "/install/Templates/P_Missing.dxf"),
              1)
        << session.transcript.Text();
    EXPECT_EQ(session.Printed("Drawing corrupt"), 0) << session.transcript.Text();
    const std::vector<ZcDbObjectId> drawn = session.ModelSpace();
    ASSERT_EQ(drawn.size(), 2u) << "the arrow and its line";
    // The failed description does not stop the grouping: the group holds the two entities that
    // were drawn.
    EXPECT_EQ(session.Groups(), (std::vector<std::vector<ZcDbObjectId>>{drawn}));
}

TEST_F(ArrowsCommandTest, GroupingOffLeavesTheElementsUngrouped)
{
    ArrowsSession session(InsertScript(0, 0, 0, kPointsAndLine));
    // The odd capitals are deliberate input: the grouping setting has to be recognised as false
    // whatever its letter case.
    StoreSettings(session.database, {"0", "0", "0", "0", 1.0, "0", 1.0, "fALSE"});
    ArrowsCommand();
    ASSERT_EQ(session.Error(), "");
    EXPECT_EQ(session.ModelSpace().size(), 3u);
    EXPECT_TRUE(session.Groups().empty());
}

TEST_F(ArrowsCommandTest, TheDialogStaysOpenAndReusesTheBlockForTheNextArrow)
{
    // The second Insert follows without a new row selection, so the first choice has to survive.
    // The length is never touched, and its initial item gives the long variant, P-8A_D.
    ArrowsSession session("dialog select 8028 0\ndialog click 8029\n" + std::string(kPointsAndLine) +
                          "dialog click 8029\n0,0\n0,10\n40,5\n42,8\n50,8\nenter\ndialog click 2\n");
    ArrowsCommand();
    ASSERT_EQ(session.Error(), "");
    const std::vector<ZcDbObjectId> drawn = session.ModelSpace();
    ASSERT_EQ(drawn.size(), 6u);
    // Index 3 is the second arrow, after the three entities of the first insert.
    EXPECT_EQ(session.BlockNameOf(drawn[3]), "P-8A_D");
    // Still only the outline and the fill: the second insert refers to the existing definition and
    // adds nothing to it.
    EXPECT_EQ(session.BlockContent("P-8A_D").size(), 2u);
    // Each insert forms its own group, so the two arrows are not joined.
    EXPECT_EQ(session.Groups().size(), 2u);
}

}  // namespace
