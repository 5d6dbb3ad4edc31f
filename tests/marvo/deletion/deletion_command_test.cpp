/*
 * Runs DeletionCommand on small plans and checks what it does to the selected blocks. An ordinary
 * block gets two crossing diagonals over its extents, while a description block gets a new
 * destination text instead; both go to the layer for deleted elements. Most tests use a scripted
 * session that selects everything and ends with Enter, and they read the drawing back through the
 * plan helpers. The last test uses a bare scripted editor to see the host variable at the moment
 * of selection.
 */
#include "marvo/deletion/deletion_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "marvo/toolkit/host_commands.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/text.h"
#include "platform/script/scripted_dialog_driver.h"
#include "tests/marvo/deletion/deletion_session.h"
#include "tests/marvo/settings/settings_record.h"
#include "tests/marvo/toolkit/scripted_editor.h"
#include "tests/marvo/ui/dialog_session.h"

namespace {

using Session = DialogSession<ScriptedDialogDriver>;

constexpr double kTolerance = 1e-6;

// Ends are compared in order, so a diagonal drawn from the other end fails. Positions allow for
// rounding; width and colour are set values and are compared exactly.
void ExpectDiagonal(const plan::Diagonal& diagonal, const ZcGePoint2d& from, const ZcGePoint2d& to,
                    const std::string& layer)
{
    EXPECT_NEAR(diagonal.from.x, from.x, kTolerance);
    EXPECT_NEAR(diagonal.from.y, from.y, kTolerance);
    EXPECT_NEAR(diagonal.to.x, to.x, kTolerance);
    EXPECT_NEAR(diagonal.to.y, to.y, kTolerance);
    EXPECT_EQ(diagonal.startWidth, 0.1);
    EXPECT_EQ(diagonal.endWidth, 0.1);
    EXPECT_EQ(diagonal.colorIndex, 1);
    EXPECT_EQ(diagonal.layer, layer);
    EXPECT_FALSE(diagonal.closed);
}

// A sign as the boards place it: the post, 10 across, at (10, 10); the board, 20 by 10, from
// (30, 20); its description at (60, 20).
struct Sign {
    ZcDbObjectId post, board, description;
};

// On the plan the post covers (5, 5) to (15, 15) and the board (30, 20) to (50, 30). These are the
// boxes whose diagonals the test of the whole sign expects. The caller needs a working database.
Sign AddSign()
{
    plan::DefineRectangleBlock("Slupek1", {-5, -5}, {5, 5});
    plan::DefineRectangleBlock("E-4_Gdańsk_D_", {0, 0}, {20, 10});
    plan::DefineDescriptionBlock("P_Description_Vertical",
                                 {{"Symbol", "E-4"}, {"Destination", "Exis"}, {"Size", "D"}});
    return {plan::Insert("Slupek1", {10, 10, 0}), plan::Insert("E-4_Gdańsk_D_", {30, 20, 0}),
            plan::Insert("P_Description_Vertical", {60, 20, 0})};
}

ZcDbObjectId AddRoadEdge()
{
    return plan::Add(std::make_unique<ZcDbLine>(ZcGePoint3d(0, 0, 0), ZcGePoint3d(100, 0, 0)));
}

TEST(DeletionCommand, CrossesTheSignOutAndMarksItsDescriptionAllOnTheDeletedLayer)
{
    // The script answers two prompts: the first picks everything, the second ends the selection.
    Session session("select all\nenter\n");
    // The third stored item names the layer on which the deleted elements are expected. Settings
    // must be stored before the command runs.
    StoreSettings(session.database, {"0", "0", "Usuwane", "0"});
    const Sign sign = AddSign();
    const ZcDbObjectId road = AddRoadEdge();
    DeletionCommand();
    ASSERT_EQ(session.Error(), "");

    for (const ZcDbObjectId id : {sign.post, sign.board, sign.description})
        EXPECT_EQ(plan::LayerOf(id), "Usuwane");
    // The road edge was in reach of "select all" too, but it is a line and stays on its layer.
    EXPECT_EQ(plan::LayerOf(road), "Plan");
    // Only the destination changes; symbol and size keep their texts.
    EXPECT_EQ(plan::AttributeTexts(sign.description),
              (std::map<std::string, std::string>{
                  {"Symbol", "E-4"}, {"Destination", "Deleted"}, {"Size", "D"}}));
    const std::vector<plan::Diagonal> crosses = plan::DiagonalsAmong(session.ModelSpace());
    // Two diagonals each for the post and the board, none for the description. For each block the
    // rising one comes first, from the lower left corner, then the falling one from the upper
    // left.
    ASSERT_EQ(crosses.size(), 4u);
    ExpectDiagonal(crosses[0], {5, 5}, {15, 15}, "Usuwane");
    ExpectDiagonal(crosses[1], {5, 15}, {15, 5}, "Usuwane");
    ExpectDiagonal(crosses[2], {30, 20}, {50, 30}, "Usuwane");
    ExpectDiagonal(crosses[3], {30, 30}, {50, 20}, "Usuwane");
}

// The stored settings with the destination tag of lines (item 23) set apart from that of signs.
const std::vector<StoredItem> kLineTagApart = {
    "0", "0", "0", "0", 1.0, "0", 1.0, "True", 0.001, 1.0, short{2},
    "P_Description_Vertical", "P_Description_Horizontal", "P_Description_Light",
    "Symbol", "Destination", "Size", "Irradiation", "Additional",
    "Symbol", "Length", "Area", "Stan_linii"};

TEST(DeletionCommand, ADescriptionIsKnownByItsNameAndTagInAnyCase)
{
    struct Case {
        const char* block;
        const char* tag;
        std::vector<StoredItem> settings;
    };
    // The last two rows belong together: with the line tag set apart, a horizontal description
    // must be marked whether it carries the line tag or the sign tag. Empty settings mean that
    // nothing is stored in the drawing.
    const Case kCases[] = {
        {"P_Description_Vertical", "Destination", {}},
        {"P_DESCRIPTION_VERTICAL", "Destination", {}},
        {"p_description_horizontal", "Destination", {}},
        {"P_Description_Light", "Destination", {}},
        // Other programs write tags in capitals.
        {"P_Description_Vertical", "DESTINATION", {}},
        {"P_Description_Horizontal", "Stan_linii", kLineTagApart},
        // Where the line and arrow commands write it.
        {"P_Description_Horizontal", "Destination", kLineTagApart},
    };
    for (const Case& c : kCases) {
        Session session("select all\nenter\n");
        if (!c.settings.empty())
            StoreSettings(session.database, c.settings);
        plan::DefineDescriptionBlock(c.block, {{"Symbol", "P-1A"}, {c.tag, "Proj."}});
        const ZcDbObjectId description = plan::Insert(c.block, {0, 0, 0});
        DeletionCommand();
        ASSERT_EQ(session.Error(), "");
        // The expected key is the tag as the block spells it, so a match in another case must
        // change the text and leave the tag alone.
        EXPECT_EQ(plan::AttributeTexts(description),
                  (std::map<std::string, std::string>{{"Symbol", "P-1A"}, {c.tag, "Deleted"}}))
            << c.block << " " << c.tag;
        // The description stays the only entity, which shows that no diagonals were added.
        EXPECT_EQ(session.ModelSpace().size(), 1u) << c.block << ": crossed out";
    }
}

std::unique_ptr<ZcDbText> Text(const char* contents)
{
    auto text = std::make_unique<ZcDbText>();
    text->setPosition({20, 5, 0});
    text->setHeight(2.5);
    text->setTextString(contents);
    return text;
}

std::unique_ptr<ZcDbPolyline> Polyline()
{
    auto polyline = std::make_unique<ZcDbPolyline>();
    polyline->addVertexAt(0, {0, 10});
    polyline->addVertexAt(1, {100, 10});
    return polyline;
}

TEST(DeletionCommand, LinesPolylinesAndTextsAreNotSelected)
{
    Session session("select all\nenter\n");
    // One entity of each excluded kind. The list keeps the order in which they were added, and
    // model space is compared with it later.
    const std::vector<ZcDbObjectId> drawn = {AddRoadEdge(), plan::Add(Polyline()),
                                             plan::Add(Text("Gdynia"))};
    DeletionCommand();
    ASSERT_EQ(session.Error(), "");
    EXPECT_NE(session.transcript.Text().find("-5001"), std::string::npos)
        << session.transcript.Text();
    // Nothing was added, removed or reordered.
    EXPECT_EQ(session.ModelSpace(), drawn);
    for (const ZcDbObjectId id : drawn)
        EXPECT_EQ(plan::LayerOf(id), "Plan");
}

TEST(DeletionCommand, TheCrossOfATurnedBlockSpansItsAxisAlignedExtents)
{
    Session session("select all\nenter\n");
    plan::DefineRectangleBlock("Board", {0, 0}, {10, 2});
    plan::Insert("Board", {0, 0, 0}, std::numbers::pi / 4);
    DeletionCommand();
    ASSERT_EQ(session.Error(), "");
    // Turned by 45 degrees, the corners (10, 0), (0, 2) and (10, 2) go to (10r, 10r), (-2r, 2r)
    // and (8r, 12r). With the origin, the extents run from -2r to 10r in x and from 0 to 12r in y,
    // or about (-1.41, 0) to (7.07, 8.49). The cross spans this box, not the turned board.
    const double r = std::sqrt(0.5);
    const std::vector<plan::Diagonal> crosses = plan::DiagonalsAmong(session.ModelSpace());
    ASSERT_EQ(crosses.size(), 2u);
    ExpectDiagonal(crosses[0], {-2 * r, 0}, {10 * r, 12 * r}, "0");
    ExpectDiagonal(crosses[1], {-2 * r, 12 * r}, {10 * r, 0}, "0");
}

// Notes the host variable "PICKSTYLE" whenever a selection is asked.
class PickStyleWatch : public ScriptedEditor {
public:
    // The variable is read before the base class answers, so the value noted is the one in force
    // while the prompt is open. The starting -1 would show up in the list if the read left it
    // untouched.
    InputAnswer Next(const InputRequest& request) override
    {
        if (request.kind == InputKind::Selection) {
            std::int16_t value = -1;
            GetSysVarShort("PICKSTYLE", value);
            whileSelecting.push_back(value);
        }
        return ScriptedEditor::Next(request);
    }
    std::vector<std::int16_t> whileSelecting;
};

TEST(DeletionCommand, SelectsSingleElementsOfGroupsAndRestoresPickStyle)
{
    // Two starting values are tried, so a command that restored a fixed value instead of the
    // earlier one would fail for one of them.
    for (const std::int16_t before : {1, 2}) {
        for (const bool cancel : {false, true}) {
            PickStyleWatch editor;
            AddSign();
            // Escape ends the command at its first selection prompt. The other path needs two
            // prompts, one for the selection and one for the Enter that closes it, so the watch
            // notes one value or two.
            if (cancel)
                editor.Cancel();
            else
                editor.Selection({SelectionAnswer::Mode::All, {}}).Enter();
            // Set just before the command, so that nothing done in the preparation can alter the
            // value to be restored.
            SetSysVarShort("PICKSTYLE", before);
            DeletionCommand();
            std::int16_t after = -1;
            GetSysVarShort("PICKSTYLE", after);
            // The restored value is checked after Escape as well, since the cancelled path must
            // put it back too.
            EXPECT_EQ(after, before) << (cancel ? "esc" : "selected");
            // Every "Select objects" prompt, the last one answered by Enter, asks with single picks.
            EXPECT_EQ(editor.whileSelecting, std::vector<std::int16_t>(cancel ? 1 : 2, 0));
            if (cancel) {
                EXPECT_NE(editor.transcript.Text().find("-5002"), std::string::npos);
            }
        }
    }
}

}  // namespace
