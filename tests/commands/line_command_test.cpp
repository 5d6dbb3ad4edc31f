/*
 * Draws with the LINE command in an empty drawing and compares the lines in model space with those
 * each case gives, end points and order included. It also registers the built-in commands through
 * a global test environment, which GoogleTest sets up before the first test runs. Each case then
 * runs its script, reads the lines back and checks the window text and the undo step.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commands/built_in_commands.h"
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/script/script_runner.h"
#include "tests/commands/command_case.h"

namespace {

// Registration sits in an environment rather than in a fixture so that it is done for the whole
// test program, not again for each test.
class BuiltInCommands : public testing::Environment {
public:
    void SetUp() override { RegisterBuiltInCommands(); }
};
// The variable exists for its initializer, which adds the environment during static
// initialization, before the tests are started. GoogleTest takes ownership of the object, so it
// must not be deleted here.
testing::Environment* const kBuiltInCommands = testing::AddGlobalTestEnvironment(new BuiltInCommands);

using Segment = std::pair<ZcGePoint3d, ZcGePoint3d>;

// The lines of model space that are not erased, in order.
std::vector<Segment> LinesOf(const ZcDbDatabase& drawing)
{
    std::vector<Segment> lines;
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(), ZcDb::kForRead);
    // An id that does not open as a line is passed over, so entities of other kinds are neither
    // counted nor reported.
    for (const ZcDbObjectId id : modelSpace->entityIds())
        if (const ZcDbObjectPointer<ZcDbLine> line(id, ZcDb::kForRead); line.openStatus() == Zcad::eOk)
            lines.emplace_back(line->startPoint(), line->endPoint());
    return lines;
}

struct LineCase {
    const char* name;
    const char* plugin;  // the build whose words the host speaks; none: English
    const char* script;
    std::vector<Segment> lines;
    const char* shown = "";  // a part of the command window
};

// Expected points are absolute even when typed relative: after 1,2 the input @10,0 gives (11, 2),
// and @5<90 goes 5 up from there to (11, 7). After Undo the chain goes on from the end of the line
// before, so 20,5 joins (10, 0).
const LineCase kCases[] = {
    {"a chain ended by Enter", nullptr, "LINE\n0,0\n10,0\n10,5\nenter\n",
     {{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {10, 5, 0}}},
     "Specify first point: 0,0\nSpecify next point or [Undo]: 10,0\nSpecify next point or [Undo]: 10,5\n"
     "Specify next point or [Close/Undo]: \n"},
    {"Close joins the last point to the first", nullptr, "LINE\n0,0\n10,0\n10,5\nc\n",
     {{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {10, 5, 0}}, {{10, 5, 0}, {0, 0, 0}}}},
    {"Undo takes back the last line", nullptr, "LINE\n0,0\n10,0\n10,5\nUndo\n20,5\nenter\n",
     {{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {20, 5, 0}}}},
    {"Undo at the first line asks for the first point again", nullptr, "LINE\n0,0\nu\n3,3\n4,3\nesc\n",
     {{{3, 3, 0}, {4, 3, 0}}}},
    {"points typed from the last one", nullptr, "LINE\n1,2\n@10,0\n@5<90\nenter\n",
     {{{1, 2, 0}, {11, 2, 0}}, {{11, 2, 0}, {11, 7, 0}}}},
    {"the same point again draws nothing", nullptr, "LINE\n1,1\n1,1\n2,1\nenter\n", {{{1, 1, 0}, {2, 1, 0}}},
     "1,1\nThe point is the last point again: no line is drawn.\nSpecify next point or [Undo]: 2,1"},
    {"Esc at the first point", nullptr, "LINE\nesc\n", {}},
    {"the Polish build's words", MARVO_PLUGIN_PL, "LINE\n0,0\n10,0\n10,5\nz\n",
     {{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {10, 5, 0}}, {{10, 5, 0}, {0, 0, 0}}},
     "Określ następny punkt lub [Zamknij/Cofaj]: z"},
};

class LineCommandTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineCommandTest, DrawsTheLinesGiven)
{
    const LineCase& c = GetParam();
    ZcDbDatabase drawing;
    const ScriptRun run = RunCommandCase(drawing, c.script, c.plugin);
    ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    const std::vector<Segment> lines = LinesOf(drawing);
    // Must stop the test on a mismatch, because the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(lines.size(), c.lines.size()) << run.transcript;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The small tolerance allows for rounding in points computed from an angle: the cosine of
        // 90 degrees need not come out as exactly 0.
        EXPECT_TRUE(lines[i].first.isEqualTo(c.lines[i].first, 1e-12)) << i;
        EXPECT_TRUE(lines[i].second.isEqualTo(c.lines[i].second, 1e-12)) << i;
    }
    ExpectShownAndOneStep(drawing, run, c.shown, !c.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LineCommandTest, testing::ValuesIn(kCases), CaseName<LineCase>);

}  // namespace
