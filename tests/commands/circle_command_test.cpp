/*
 * Plays the CIRCLE command from scripts and compares the circles left in model space with those a
 * table expects. A row starts from an empty drawing, runs its script in English or in a plugin's
 * language, reads the circles back in world coordinates, and then checks the command window and
 * the undo history. A row without circles stands for a command that was refused or cancelled, and
 * such a run must leave neither a circle nor an undo step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/circle_command.h"
#include "platform/db/block_table.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/object_pointer.h"
#include "platform/db/ocs.h"
#include "platform/script/script_runner.h"
#include "tests/commands/command_case.h"
#include "tests/commands/user_plane_case.h"

namespace {

struct Circle {
    ZcGePoint3d centre;
    double radius;
};

// Entities of other kinds do not open as a circle and are passed over. A circle keeps its centre
// in the object system of its normal, hence the conversion: with the normal (0, 0, -1) a stored
// (-15, -5, -2) is (15, -5, 2) in the world.
std::vector<Circle> CirclesOf(const ZcDbDatabase& drawing)
{
    std::vector<Circle> circles;
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(), ZcDb::kForRead);
    for (const ZcDbObjectId id : modelSpace->entityIds())
        if (const ZcDbObjectPointer<ZcDbCircle> circle(id, ZcDb::kForRead); circle.openStatus() == Zcad::eOk)
            circles.push_back({OcsToWcs(circle->normal()) * circle->center(), circle->radius()});
    return circles;
}

struct CircleCase {
    const char* name;
    const char* plugin;  // the build whose words the host speaks; none: English
    const char* script;
    std::vector<Circle> circles;
    const char* shown = "";  // a part of the command window
};

// In the row typed from the last point, @8,0 after (-4, 3) gives (4, 3) and @-4,-8 gives (0, -5),
// all three 5 away from the origin. The row that is nearly straight bends by 0.001 over a length
// of 2000000 and must be refused like a straight one.
const CircleCase kCases[] = {
    {"centre and radius", nullptr, "CIRCLE\n5,5\n3\n", {{{5, 5, 0}, 3}},
     "Specify center point for circle or [3P/2P]: 5,5\nSpecify radius of circle or [Diameter]: 3"},
    {"centre and a point on the circle", nullptr, "CIRCLE\n5,5\n8,9\n", {{{5, 5, 0}, 5}}},
    {"centre and diameter", nullptr, "CIRCLE\n5,5\nd\n10\n", {{{5, 5, 0}, 5}}, "Specify diameter of circle: 10"},
    {"two ends of a diameter", nullptr, "CIRCLE\n2p\n0,0\n10,0\n", {{{5, 0, 0}, 5}}},
    {"three points", nullptr, "CIRCLE\n3P\n0,0\n10,0\n0,10\n", {{{5, 5, 0}, std::sqrt(50.0)}}},
    {"three points typed from the last", nullptr, "CIRCLE\n3p\n-4,3\n@8,0\n@-4,-8\n", {{{0, 0, 0}, 5}}},
    {"three points on one line", nullptr, "CIRCLE\n3p\n0,0\n5,5\n10,10\n", {},
     "The three points are on one line: no circle is drawn."},
    {"three points all but on one line", nullptr, "CIRCLE\n3p\n0,0\n1000000,0\n2000000,0.001\n", {},
     "The three points are on one line: no circle is drawn."},
    {"two points that coincide", nullptr, "CIRCLE\n3p\n1,1\n1,1\n4,2\n", {},
     "The three points are on one line: no circle is drawn."},
    {"a zero radius", nullptr, "CIRCLE\n5,5\n0\n", {}, "The radius must be more than zero: no circle is drawn."},
    {"a negative radius", nullptr, "CIRCLE\n5,5\n-2\n", {}, "The radius must be more than zero"},
    {"the same ends of a diameter", nullptr, "CIRCLE\n2p\n3,3\n3,3\n", {}, "The radius must be more than zero"},
    {"Esc", nullptr, "CIRCLE\nesc\n", {}},
    {"a user system upside down", nullptr, "FLIPUCS\nCIRCLE\n5,5\n3\n", {{{15, -5, 2}, 3}}},
    {"the Polish build's diameter in small letters", MARVO_PLUGIN_PL, "CIRCLE\n5,5\nśr\n10\n", {{{5, 5, 0}, 5}},
     "Określ promień okręgu lub [Średnica]: śr\nOkreśl średnicę okręgu: 10"},
};

class CircleCommandTest : public testing::TestWithParam<CircleCase> {};

TEST_P(CircleCommandTest, DrawsTheCircleGiven)
{
    const CircleCase& c = GetParam();
    RegisterUserSystems();
    ZcDbDatabase drawing;
    const ScriptRun run = RunCommandCase(drawing, c.script, c.plugin);
    ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    const std::vector<Circle> circles = CirclesOf(drawing);
    // Stops the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(circles.size(), c.circles.size()) << run.transcript;
    for (std::size_t i = 0; i < circles.size(); ++i) {
        EXPECT_TRUE(circles[i].centre.isEqualTo(c.circles[i].centre, 1e-12)) << i;
        EXPECT_NEAR(circles[i].radius, c.circles[i].radius, 1e-12) << i;
    }
    ExpectShownAndOneStep(drawing, run, c.shown, !c.circles.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CircleCommandTest, testing::ValuesIn(kCases), CaseName<CircleCase>);

}  // namespace
