#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "commands/built_in_commands.h"
#include "platform/db/database.h"
#include "platform/db/object_slot.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"
#include "platform/script/script_runner.h"
#include "tests/marvo/settings/registry_file.h"

namespace {

// The host's commands, registered as every host registers them.
class BuiltInCommands : public testing::Environment {
public:
    void SetUp() override { RegisterBuiltInCommands(); }
    void TearDown() override { RemoveBuiltInCommands(); }
};
testing::Environment* const kBuiltInCommands = testing::AddGlobalTestEnvironment(new BuiltInCommands);

constexpr const char* kR2013Plan = "examples/sample_road.dxf";
constexpr const char* kR12Plan = "tests/marvo/undo/data/sample_road_r12.dxf";

std::string SourceFile(const std::string& path)
{
    std::ifstream in(std::string(MARVO_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The drawing as a file; one that gained what its version cannot hold is written as R2013, as
// a designer then saves it.
std::string FileOf(ZcDbDatabase& drawing)
{
    const ZcDbDwgVersion version = drawing.version();
    if (dxfVersionRefusal(drawing).failed())
        drawing.setVersion(ZcDbDwgVersion::kR2013);
    Expected<std::string> text = writeDxfText(drawing, "the drawing");
    drawing.setVersion(version);
    EXPECT_TRUE(text.ok()) << text.error();
    return text.ok() ? *text : std::string();
}

// Every object of the drawing by its handle.
std::map<std::uint64_t, ZcDbObjectId> IdsOf(const ZcDbDatabase& drawing)
{
    std::map<std::uint64_t, ZcDbObjectId> ids;
    for (const ZcDbObjectSlot& slot : drawing.slots())
        if (slot.object)
            ids.emplace(slot.handle.value(), ZcDbObjectId(const_cast<ZcDbObjectSlot*>(&slot)));
    return ids;
}

// Each object that was there still has its id, under its handle.
void ExpectSameIds(const ZcDbDatabase& drawing, const std::map<std::uint64_t, ZcDbObjectId>& before)
{
    for (const auto& [handle, id] : before) {
        ZcDbObjectId now;
        EXPECT_EQ(drawing.getObjectId(now, ZcDbHandle(handle)), Zcad::eOk) << std::hex << handle;
        EXPECT_EQ(now, id) << std::hex << handle;
    }
}

struct Build {
    const char* name;
    const char* plugin;
    const char* yes;   // the build's keyword for "Yes"
    const char* undo;  // and the "Undo" of LINE, PLINE and COPY
    const char* arc;     // PLINE's "Arc"
    const char* make;    // LAYER's "Make"
    const char* freeze;  // and "Freeze"
};

const Build kBuilds[] = {{"en", MARVO_PLUGIN_EN, "Yes", "Undo", "Arc", "Make", "Freeze"},
                         {"pl", MARVO_PLUGIN_PL, "Tak", "Cofaj", "Łuk", "Utwórz", "Zamroź"}};

struct CommandCase {
    const char* name;
    std::string setup;   // a script run first, or nothing
    std::string script;  // "{yes}", "{undo}", "{arc}", "{make}" and "{freeze}" stand for the build's keywords
};

const std::string kBoard = "\ndialog text 8037 ŁEBA\ndialog check 8040 off\ndialog click 1\n50,-20\ndialog click 2\n";

const CommandCase kCommands[] = {
    {"E4", "", "E4" + kBoard},
    {"E5", "", "E5" + kBoard},
    {"E17a", "", "E17a" + kBoard},
    {"E18a", "", "E18a" + kBoard},
    {"E21", "", "E21" + kBoard},
    {"InfoTab", "", "M_InfoTab\ndialog text 8008 Objazd\ndialog click 1\n30,-30\n"},
    {"Lines", "",
     "M_Linie\ndialog select 8024 0\ndialog click 8023\npick 10,0\n0,0\n20,0\n10,-1\n10,-8\nenter\ndialog click 2\n"},
    {"Arrows", "", SourceFile("examples/arrow.txt")},
    {"BasketCurve", "", SourceFile("examples/basket_curve.txt")},
    {"SignalHeads", "",
     "M_Swiatla\ndialog select 8046 6\ndialog click 1\n6,-4.5\n5,-4.5\n6.5,-6.5\n9.5,-6.5\nenter\ndialog click 2\n"},
    {"Islands", "", "M_Wyspy\ndialog click 1\n20,0\n40,0\ndialog click 2\n"},
    {"Deletion", SourceFile("examples/sign_boards.txt"), "M_Likwidacja\nselect window 18,3.8 39,13\nenter\n"},
    {"Kilometrage", SourceFile("examples/sign_boards.txt"), "M_Kilometraz\npick 30,0\nselect all\nenter\n2150\n{yes}\n"},
    {"Line", "", "LINE\n30,-3.5\n30,3.5\n40,3.5\n{undo}\n40,-3.5\nenter\n"},
    {"Circle", "", "CIRCLE\n3p\n30,-3.5\n40,0\n30,3.5\n"},
    {"Pline", "", "PLINE\n30,-3.5\n40,-3.5\n{arc}\n45,1.5\n{undo}\n50,1.5\nenter\n"},
    {"Arc", "", "ARC\n30,-3.5\n35,0\n30,3.5\n"},
    {"Rectang", "", "RECTANG\n30,-3.5\n40,3.5\n"},
    {"Erase", "", "ERASE\nselect crossing -1,-4 61,4\nenter\n"},
    // A layer added, made current and another frozen: the table, its records and the header.
    {"Layer", "", "LAYER\n{make}\nJezdnia\n{freeze}\n0\nenter\n"},
    // The road's edges take the axis' layer (on the R12 plan old-style polylines, vertices too).
    {"MatchProp", "", "MATCHPROP\npick 30,0\nselect crossing -1,-4 61,4\nenter\n"},
    // The last entity: a basket curve (old-style polylines of R12 plans cannot be moved yet).
    {"Move", SourceFile("examples/basket_curve.txt"), "MOVE\nselect last\nenter\n0,0\n12.5,-4\n"},
    {"Text", "", "TEXT\n30,5\n2\n15\nKołobrzeg ŻÓŁW\n"},
    {"TextEdit", "TEXT\n30,5\n2\n0\nKołobrzeg\n", "TEXTEDIT\npick 31,5.5\nŁeba Wschód\n"},
    // The sign boards with their attributes and the road's polylines (old-style in R12 plans,
    // which cannot be transformed and are left as they were).
    {"Copy", SourceFile("examples/sign_boards.txt"),
     "COPY\nselect crossing -1,-4 61,14\nenter\n0,0\n0,30\n0,60\n{undo}\n0,-30\nenter\n"},
    {"Rotate", SourceFile("examples/sign_boards.txt"), "ROTATE\nselect crossing -1,-4 61,14\nenter\n30,0\n45\n"},
    {"Scale", SourceFile("examples/sign_boards.txt"), "SCALE\nselect crossing -1,-4 61,14\nenter\n30,0\n2\n"},
    {"Mirror", SourceFile("examples/sign_boards.txt"), "MIRROR\nselect crossing -1,-4 61,14\nenter\n0,0\n10,10\nenter\n"},
    {"MirrorErasingTheSource", SourceFile("examples/sign_boards.txt"),
     "MIRROR\nselect crossing -1,-4 61,14\nenter\n0,0\n10,10\n{yes}\n"},
    // A description from a drawing file: its block, layers and styles come in with it.
    {"Insert", "", "INSERT\n" MARVO_SOURCE_DIR "/tests/commands/data/opis_tablicy\n40,-10\n2\n30\nenter\nŁąka\n"},
    // The size of the E-21 board's description, empty until now.
    {"AttEdit", SourceFile("examples/sign_boards.txt"), "ATTEDIT\npick 26,11\nenter\nenter\nB\nenter\nenter\n"},
};

std::string ForBuild(std::string script, const Build& build)
{
    for (const auto& [placeholder, word] : {std::pair{std::string("{yes}"), build.yes},
                                            {"{undo}", build.undo},
                                            {"{arc}", build.arc},
                                            {"{make}", build.make},
                                            {"{freeze}", build.freeze}})
        if (const auto at = script.find(placeholder); at != std::string::npos)
            script.replace(at, placeholder.size(), word);
    return script;
}

struct UndoCase {
    CommandCase command;
    const char* plan;
    Build build;
};

void PrintTo(const UndoCase& c, std::ostream* out)
{
    *out << c.command.name << " on " << c.plan << " (" << c.build.name << ")";
}

std::string CaseName(const testing::TestParamInfo<UndoCase>& info)
{
    const bool r12 = std::string(info.param.plan) == kR12Plan;
    return std::string(info.param.command.name) + (r12 ? "_R12_" : "_R2013_") + info.param.build.name;
}

std::vector<UndoCase> AllCases()
{
    std::vector<UndoCase> cases;
    for (const CommandCase& command : kCommands)
        for (const char* plan : {kR2013Plan, kR12Plan})
            for (const Build& build : kBuilds)
                cases.push_back({command, plan, build});
    return cases;
}

class UndoOfACommand : public testing::TestWithParam<UndoCase> {};

TEST_P(UndoOfACommand, GivesTheFileFromBeforeAndRedoTheFileFromAfterWithTheSameIds)
{
    const UndoCase& c = GetParam();
    const TestRegistry registry = TestRegistry::Installed(MARVO_SOURCE_DIR "/install");
    Expected<std::unique_ptr<ZcDbDatabase>> read = readDxfFile(std::string(MARVO_SOURCE_DIR) + "/" + c.plan);
    ASSERT_TRUE(read.ok()) << read.error();
    ZcDbDatabase& drawing = **read;
    // Loading the plug-in sets up its text style: the drawing from before is the one it loaded into.
    const ScriptRun setup = RunScript(drawing, c.command.setup, {.plugins = {c.build.plugin}});
    ASSERT_TRUE(setup.completed()) << setup.error;
    drawing.undoHistory().clear();
    const std::string before = FileOf(drawing);
    const auto idsBefore = IdsOf(drawing);

    const ScriptRun run = RunScript(drawing, ForBuild(c.command.script, c.build), {.plugins = {c.build.plugin}});
    ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    ASSERT_EQ(drawing.undoHistory().undoSteps(), 1u) << run.transcript;
    const std::string after = FileOf(drawing);
    ASSERT_NE(after, before) << run.transcript;
    const auto idsAfter = IdsOf(drawing);

    ASSERT_EQ(drawing.undoHistory().undo(), Zcad::eOk);
    EXPECT_TRUE(FileOf(drawing) == before) << "undo gives another file";
    ExpectSameIds(drawing, idsBefore);
    ASSERT_EQ(drawing.undoHistory().redo(), Zcad::eOk);
    EXPECT_TRUE(FileOf(drawing) == after) << "redo gives another file";
    ExpectSameIds(drawing, idsAfter);
}

INSTANTIATE_TEST_SUITE_P(Commands, UndoOfACommand, testing::ValuesIn(AllCases()), CaseName);

// A command left at once, or one that only asks, leaves no step, unless it changed the file (some
// set up a layer first).
TEST(UndoOfACommand, ACommandThatChangedNothingLeavesNoStep)
{
    const TestRegistry registry = TestRegistry::Installed(MARVO_SOURCE_DIR "/install");
    const char* kCancelled[] = {
        "E4\ndialog click 2\n",         "E21\ndialog click 2\n",      "M_InfoTab\ndialog click 2\n",
        "M_Linie\ndialog click 2\n",    "M_Strzalki\ndialog click 2\n", "M_Koszowa\nesc\n",
        "M_Swiatla\ndialog click 2\n",  "M_Wyspy\ndialog click 2\n",  "M_Likwidacja\nesc\n",
        "M_Kilometraz\nesc\n",          "ERASE\nesc\n",               "MOVE\nselect all\nenter\n0,0\nesc\n",
        "LINE\n0,0\nesc\n",            "CIRCLE\n2p\n0,0\nesc\n",  "PLINE\n0,0\nesc\n",
        "ARC\n0,0\nesc\n",             "RECTANG\n0,0\nesc\n",     "LAYER\n?\nenter\nenter\n",
        "MATCHPROP\nesc\n",
        "TEXT\n0,0\n5\n0\nesc\n",     "TEXT\n0,0\n5\n0\nenter\n",   "TEXTEDIT\nesc\n",
        "INSERT\n" MARVO_SOURCE_DIR "/tests/commands/data/opis_tablicy\n0,0\nesc\n", "ATTEDIT\nesc\n",
        // The asking commands change nothing.
        "DIST\n0,0\n10,5\n",          "ID\n3,4\n",                "AREA\n0,0\n10,0\n10,5\nenter\n",
        "AREA\no\npick 30,3.5\n",      "LIST\nselect all\nenter\n",
        "COPY\nselect all\nenter\n0,0\nesc\n", "ROTATE\nselect all\nenter\n0,0\nesc\n",
        "SCALE\nselect all\nenter\n0,0\nesc\n", "MIRROR\nselect all\nenter\n0,0\n0,10\nesc\n",
    };
    for (const Build& build : kBuilds)
        for (const char* script : kCancelled) {
            Expected<std::unique_ptr<ZcDbDatabase>> read = readDxfFile(MARVO_SOURCE_DIR "/examples/sample_road.dxf");
            ASSERT_TRUE(read.ok()) << read.error();
            ZcDbDatabase& drawing = **read;
            ASSERT_TRUE(RunScript(drawing, "", {.plugins = {build.plugin}}).completed());
            drawing.undoHistory().clear();
            const std::string before = FileOf(drawing);
            const ScriptRun run = RunScript(drawing, script, {.plugins = {build.plugin}});
            EXPECT_TRUE(run.completed()) << script << run.error;
            const bool changed = FileOf(drawing) != before;
            EXPECT_EQ(drawing.undoHistory().canUndo(), changed) << build.name << ": " << script;
        }
}

// The old-style polylines of an R12 plan are only carried, and a move of them moves nothing.
TEST(UndoOfACommand, AMoveOfWhatCannotMoveLeavesNoStep)
{
    Expected<std::unique_ptr<ZcDbDatabase>> read = readDxfFile(std::string(MARVO_SOURCE_DIR) + "/" + kR12Plan);
    ASSERT_TRUE(read.ok()) << read.error();
    const ScriptRun run = RunScript(**read, "MOVE\nselect all\nenter\n0,0\n1,1\n");
    ASSERT_TRUE(run.completed()) << run.error;
    EXPECT_NE(run.transcript.find("cannot be moved: 3"), std::string::npos) << run.transcript;
    EXPECT_FALSE((*read)->undoHistory().canUndo());
}

// The main job's scripts, several commands each: taken back step by step they give the drawing
// they started from, and applied again the drawing they made.
TEST(UndoOfACommand, TheExampleScriptsGoBackAndForthWhole)
{
    const TestRegistry registry = TestRegistry::Installed(MARVO_SOURCE_DIR "/install");
    const struct {
        const char* script;
        const char* plan;  // none: a new drawing
    } kExamples[] = {
        {"examples/marking_lines.txt", "examples/sample_road.dxf"},
        {"examples/roundabout_islands.txt", "examples/roundabout.dxf"},
        {"examples/sign_boards.txt", "examples/sample_road.dxf"},
        {"examples/board_sheet.txt", nullptr},
        {"examples/signal_heads.txt", "examples/junction.dxf"},
    };
    for (const auto& example : kExamples) {
        SCOPED_TRACE(example.script);
        std::unique_ptr<ZcDbDatabase> drawing = std::make_unique<ZcDbDatabase>();
        if (example.plan) {
            Expected<std::unique_ptr<ZcDbDatabase>> read = readDxfFile(std::string(MARVO_SOURCE_DIR) + "/" + example.plan);
            ASSERT_TRUE(read.ok()) << read.error();
            drawing = std::move(*read);
        }
        ASSERT_TRUE(RunScript(*drawing, "", {.plugins = {MARVO_PLUGIN_EN}}).completed());
        const std::string before = FileOf(*drawing);
        const ScriptRun run = RunScript(*drawing, SourceFile(example.script), {.plugins = {MARVO_PLUGIN_EN}});
        ASSERT_TRUE(run.completed()) << run.error;
        const std::string after = FileOf(*drawing);
        ZcDbUndoHistory& history = drawing->undoHistory();
        const std::size_t steps = history.undoSteps();
        EXPECT_GE(steps, 1u);
        while (history.canUndo())
            ASSERT_EQ(history.undo(), Zcad::eOk);
        EXPECT_TRUE(FileOf(*drawing) == before) << "undone, another file";
        while (history.canRedo())
            ASSERT_EQ(history.redo(), Zcad::eOk);
        EXPECT_EQ(history.undoSteps(), steps);
        EXPECT_TRUE(FileOf(*drawing) == after) << "redone, another file";
    }
}

}  // namespace
