/*
 * Runs command scripts against a drawing to check how commands are found, fed with answers,
 * grouped into undo steps and rolled back on failure. The fixture registers small drawing commands
 * beside the built-in ones and makes its database the working one, which is where those commands
 * draw. The tests then read the lines of the model space, the transcript or the written DXF text.
 * The registry and the working database are shared by the whole process, so the fixture clears
 * what it set when it goes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "commands/built_in_commands.h"
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/db/undo_history.h"
#include "platform/dxf/dxf_writer.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/host_command.h"
#include "platform/ed/input.h"
#include "platform/ed/model_space_query.h"
#include "platform/host/command_host.h"
#include "platform/script/script_runner.h"

namespace {

constexpr const char* kGroup = "HOSTTEST";

// Draws into the working database, so one must be set before a command that uses this runs.
void AddLine(const ZcGePoint3d& from, const ZcGePoint3d& to)
{
    ZcDbObjectPointer<ZcDbBlockTableRecord> space(zcdbWorkingDatabase()->modelSpaceId(), ZcDb::kForWrite);
    auto* line = new ZcDbLine(from, to);
    ZcDbObjectId id;
    ASSERT_EQ(space->appendZcDbEntity(id, line), Zcad::eOk);
    // The appended line belongs to the database but is still open for writing; closing it lets
    // others, such as Lines, open it for reading.
    line->close();
}

// A plug-in's command: a line between two points asked for.
void DrawLine()
{
    ads_point from, to;
    // The first point is passed on as the base of the second prompt. The || stops at the first
    // prompt that is not answered, and nothing has been drawn by then, so a cancelled command
    // leaves no line.
    if (zcedGetPoint(nullptr, "\nFirst point", from) != RTNORM || zcedGetPoint(from, "\nNext point", to) != RTNORM)
        return;
    AddLine({from[0], from[1], from[2]}, {to[0], to[1], to[2]});
}

// Draws, then fails as no command means to.
void HalfWay()
{
    AddLine({0, 0, 0}, {1, 0, 0});
    // The line above is already in the drawing at this moment, which gives the host something to
    // roll back.
    throw std::runtime_error("the board has no text");
}

void Inner() { AddLine({1, 0, 0}, {1, 1, 0}); }

// Draws and runs another command that draws: one step.
void Outer()
{
    AddLine({0, 0, 0}, {0, 1, 0});
    // The arguments are pairs of a type code and a value, and RTNONE ends the list.
    zcedCommand(RTSTR, "INNER", RTNONE);
}

// Draws and runs a command that fails half-way.
void OuterOfAFailure()
{
    AddLine({0, 0, 0}, {0, 1, 0});
    zcedCommand(RTSTR, "HALFWAY", RTNONE);
}

// Holds the registered commands and the drawing for the length of one test. A test that needs a
// fresh drawing for each case sets its own as the working one.
class CommandHostTest : public testing::Test {
protected:
    CommandHostTest()
    {
        const std::pair<const char*, ZcRxFunctionPtr> commands[] = {
            {"DRAWLINE", DrawLine}, {"HALFWAY", HalfWay}, {"INNER", Inner}, {"OUTER", Outer},
            {"OUTERFAILING", OuterOfAFailure},
        };
        for (const auto& [name, function] : commands)
            zcedRegCmds()->addCommand(kGroup, name, name, ZCRX_CMD::MODAL, function);
        RegisterBuiltInCommands();
        zcdbSetWorkingDatabase(&db);
    }
    ~CommandHostTest() override
    {
        // This body runs before the member db is destroyed, so the working database does not
        // outlive it as a pointer to nothing.
        zcdbSetWorkingDatabase(nullptr);
        RemoveBuiltInCommands();
        zcedRegCmds()->removeGroup(kGroup);
    }

    // The model space's lines, as from and to points.
    std::vector<std::pair<ZcGePoint3d, ZcGePoint3d>> Lines()
    {
        std::vector<std::pair<ZcGePoint3d, ZcGePoint3d>> lines;
        // Entities that do not open as a line are passed over. The rest keep the order of
        // ModelSpaceEntities, which the tests rely on when they index the result.
        for (const ZcDbObjectId id : ModelSpaceEntities())
            if (const ZcDbObjectPointer<ZcDbLine> line(id, ZcDb::kForRead); line.openStatus() == Zcad::eOk)
                lines.emplace_back(line->startPoint(), line->endPoint());
        return lines;
    }

    ZcDbDatabase db;
};

TEST_F(CommandHostTest, LooksUpTheHostsTheTransparentAndTheRegisteredCommands)
{
    using Kind = CommandHost::Kind;
    CommandHost host;
    int zoomed = 0;
    host.AddTransparentCommand("ZOOM", [&zoomed] { ++zoomed; });
    // Case does not matter, and a leading _, _. or ' is not part of the name. A lone _ leaves an
    // empty name, which is unknown like the empty line.
    const std::pair<const char*, Kind> cases[] = {
        {"UNDO", Kind::kHost},           {"u", Kind::kHost},
        {"_REDO", Kind::kHost},          {"_.REGEN", Kind::kHost},
        {"ZOOM", Kind::kTransparent},    {"'zoom", Kind::kTransparent},
        {"DrawLine", Kind::kRegistered},  // a plug-in's
        {"ERASE", Kind::kRegistered},     // a built-in one
        {"_MOVE", Kind::kRegistered},    {"NOSUCH", Kind::kUnknown},
        {"", Kind::kUnknown},            {"_", Kind::kUnknown},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(host.LookUp(name), kind) << name;

    EXPECT_EQ(host.Run("zoom"), CommandHost::Outcome::kDone);
    EXPECT_EQ(zoomed, 1);
    // Run takes a bare name: with a number behind it even a known command is unknown, and the
    // callback of ZOOM is not called, as the count of 1 below shows.
    for (const char* line : {"ZOOM 2", "DRAWLINE 2", "REDO 1", "UNDO 2 3", "NOSUCH", ""})
        EXPECT_EQ(host.Run(line), CommandHost::Outcome::kUnknown) << line;
    EXPECT_EQ(zoomed, 1);
}

TEST_F(CommandHostTest, AScriptAnswersWithPointsFromTheLastPoint)
{
    // The first line runs from (10, 0) to 5 units at 90 degrees, (10, 5). That last point carries
    // over into the second command, so @1,1 gives (11, 6) and @0,2,1 gives (11, 8, 1).
    const ScriptRun run = RunScript(db, "DRAWLINE\n10,0\n@5<90\nDRAWLINE\n@1,1\n@0,2,1\n");
    ASSERT_TRUE(run.completed()) << run.error;
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].first.isEqualTo({10, 0, 0}));
    EXPECT_TRUE(lines[0].second.isEqualTo({10, 5, 0}, 1e-12));
    EXPECT_TRUE(lines[1].first.isEqualTo({11, 6, 0}, 1e-12));
    EXPECT_TRUE(lines[1].second.isEqualTo({11, 8, 1}, 1e-12));
    EXPECT_NE(run.transcript.find("Next point: @5<90\n"), std::string::npos) << run.transcript;
}

TEST_F(CommandHostTest, ARelativePointNeedsAPointBefore)
{
    // Each run starts afresh: the last run's point is not this one's.
    ASSERT_TRUE(RunScript(db, "DRAWLINE\n1,1\n2,2\n").completed());
    const ScriptRun run = RunScript(db, "DRAWLINE\n@1,1\n");
    EXPECT_EQ(run.error.text(), "line 2: \"@1,1\" does not fit the prompt \"First point\": no point was given yet "
                                "for @1,1 to start from");
}

struct UndoCase {
    const char* name;
    const char* script;
    std::size_t lines;          // left in the drawing
    // The empty default is found in every transcript, so a case without a message passes that
    // check.
    const char* shown = "";     // in the command window
};

TEST_F(CommandHostTest, UndoAndRedoTakeBackAndApplyWholeCommands)
{
    // The counts follow from the steps: after two lines, UNDO 2 and REDO, one line is back. The
    // cancelled DRAWLINE adds no step, so the U behind it takes back the line drawn before and
    // leaves 0.
    const UndoCase cases[] = {
        {"U takes back the last command", "DRAWLINE\n0,0\n@1,0\nDRAWLINE\n0,0\n@2,0\nU\n", 1},
        {"UNDO n takes back n", "DRAWLINE\n0,0\n1,0\nDRAWLINE\n0,0\n2,0\nDRAWLINE\n0,0\n3,0\nUNDO 2\n", 1},
        {"UNDO alone asks how many, Enter is one", "DRAWLINE\n0,0\n1,0\nDRAWLINE\n0,0\n2,0\nundo\nenter\n", 1},
        {"UNDO alone asks how many", "DRAWLINE\n0,0\n1,0\nDRAWLINE\n0,0\n2,0\nUNDO\n2\n", 0},
        {"more than there are", "DRAWLINE\n0,0\n1,0\nUNDO 3\n", 0, "\nNothing to undo."},
        {"REDO applies again", "DRAWLINE\n0,0\n1,0\nDRAWLINE\n0,0\n2,0\nUNDO 2\nREDO\n", 1},
        {"nothing to redo", "DRAWLINE\n0,0\n1,0\nREDO\n", 1, "\nNothing to redo."},
        {"a new command ends redo", "DRAWLINE\n0,0\n1,0\nU\nDRAWLINE\n0,0\n2,0\nREDO\n", 1, "\nNothing to redo."},
        {"a cancelled command leaves no step", "DRAWLINE\n0,0\n1,0\nDRAWLINE\nesc\nU\n", 0},
        {"a command run by a command is in its step", "OUTER\nU\n", 0},
        {"a count that is no count", "DRAWLINE\n0,0\n1,0\nUNDO two\n", 1,
         "\nThe number of steps to undo is a whole number from 1: two"},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty drawing and its own undo history. It must also be the
        // working database, as the commands and Lines go through that and not through the argument
        // of RunScript.
        ZcDbDatabase drawing;
        zcdbSetWorkingDatabase(&drawing);
        const ScriptRun run = RunScript(drawing, c.script);
        // Having nothing to undo or a bad count is told in the command window; the run itself
        // still completes.
        ASSERT_TRUE(run.completed()) << run.error;
        EXPECT_EQ(Lines().size(), c.lines) << run.transcript;
        EXPECT_NE(run.transcript.find(c.shown), std::string::npos) << run.transcript;
    }
}

// The host rolls back what a failing command drew, reports it as the command's error, and the
// run goes on.
TEST_F(CommandHostTest, ACommandThatFailsHalfWayLeavesTheDrawingAsItWas)
{
    for (const char* failing : {"HALFWAY", "OUTERFAILING"}) {
        SCOPED_TRACE(failing);
        ZcDbDatabase drawing;
        zcdbSetWorkingDatabase(&drawing);
        ASSERT_TRUE(RunScript(drawing, "DRAWLINE\n5,5\n6,6\n").completed());
        // Comparing the whole DXF text also catches changes other than lines, such as a table
        // entry left behind.
        const Expected<std::string> before = writeDxfText(drawing, "before");
        const ScriptRun failed = RunScript(drawing, std::string(failing) + "\n");
        const Expected<std::string> after = writeDxfText(drawing, "after");
        ASSERT_TRUE(before.ok() && after.ok());
        EXPECT_TRUE(*after == *before) << "the file changed";
        // A further command shows that the host still works after the failure, and its line must
        // come right after the one from before.
        const ScriptRun run = RunScript(drawing, "DRAWLINE\n7,7\n8,8\n");
        ASSERT_TRUE(failed.completed() && run.completed()) << failed.error << run.error;
        // The message names the command the script started: for OUTERFAILING that is the outer
        // one, though HALFWAY threw. The line drawn by the outer command is rolled back with the
        // inner one.
        EXPECT_NE(failed.transcript.find("\nThe command " + std::string(failing) +
                                      " failed: the board has no text. The drawing is as it was before the command."),
                  std::string::npos)
            << failed.transcript;
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(lines[0].first.isEqualTo({5, 5, 0}));
        EXPECT_TRUE(lines[1].first.isEqualTo({7, 7, 0}));
        // A step left open would take in the changes of later commands.
        EXPECT_FALSE(drawing.undoHistory().stepOpen());
    }
}

TEST_F(CommandHostTest, AFailingCommandStopsARunThatStopsAtCommandErrors)
{
    ScriptCursor cursor("HALFWAY\nDRAWLINE\n0,0\n1,0\n");
    StringTranscript transcript;
    // With kStop the DRAWLINE behind the failing command is not reached, so the model space stays
    // empty. The error carries the script line it came from.
    const CommandLinesRun run = RunCommandLines(db, cursor, transcript, OnCommandError::kStop);
    ASSERT_EQ(run.commandErrors.size(), 1u);
    EXPECT_EQ(run.commandErrors[0],
              "line 1: The command HALFWAY failed: the board has no text. The drawing is as it was before the command.");
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
