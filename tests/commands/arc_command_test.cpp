/*
 * Runs ARC scripts on an empty drawing and compares the arcs left in model space, and the text
 * shown, with a table of cases. ArcsOf turns each stored arc into world points, so a case states
 * where the arc lies rather than its angles and plane. The cases cover the orders in which points
 * can be given, input that must draw nothing, user coordinate systems and the Polish words. A case
 * with no expected arcs is one where the drawing must stay empty.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/db/arc.h"
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/object_pointer.h"
#include "platform/db/ocs.h"
#include "platform/script/script_runner.h"
#include "tests/commands/command_case.h"
#include "tests/commands/user_plane_case.h"

namespace {

constexpr double kPi = std::numbers::pi;

// An arc as it lies in the world: where it starts, passes half way and ends, going
// counter-clockwise about its normal.
struct WorldArc {
    ZcGePoint3d start, middle, end, centre;
    double radius;
    // Cases that leave this out expect an arc in a plane parallel to the world's XY plane, seen
    // from above.
    ZcGeVector3d normal{0, 0, 1};
};

// Centre and angles are read in the arc's own coordinate system, which its normal defines, and
// only the finished points are moved to the world. With normal 0,0,-1 that system has its x axis
// reversed, so a world centre of (10, 0, 2) is stored as (-10, 0, -2).
std::vector<WorldArc> ArcsOf(const ZcDbDatabase& drawing)
{
    std::vector<WorldArc> arcs;
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(), ZcDb::kForRead);
    for (const ZcDbObjectId id : modelSpace->entityIds()) {
        const ZcDbObjectPointer<ZcDbArc> arc(id, ZcDb::kForRead);
        // Entities that do not open as an arc are passed over, so they do not count towards the
        // number compared.
        if (arc.openStatus() != Zcad::eOk)
            continue;
        const ZcGeMatrix3d toWorld = OcsToWcs(arc->normal());
        const ZcGePoint3d c = arc->center();
        const auto at = [&](double angle) {
            return toWorld * ZcGePoint3d(c.x + arc->radius() * std::cos(angle), c.y + arc->radius() * std::sin(angle), c.z);
        };
        double end = arc->endAngle();
        // An arc runs counter-clockwise, so an end angle not above the start lies in the next
        // turn. From 90 to 0 degrees the end becomes 360 and the middle 225, the lower left point
        // of the case that goes far round; without this the middle would be at 45, off the arc.
        if (end <= arc->startAngle())
            end += 2 * kPi;
        arcs.push_back({at(arc->startAngle()), at((arc->startAngle() + end) / 2), at(end), toWorld * c,
                        arc->radius(), arc->normal()});
    }
    return arcs;
}

struct ArcCase {
    const char* name;
    const char* plugin;  // the build whose words the host speaks; none: English
    const char* script;
    // Empty when the command must refuse the input or is cancelled.
    std::vector<WorldArc> arcs;
    const char* shown = "";  // a part of the command window
};

const double kHalf = std::sqrt(50.0);  // 10 * cos 45 degrees

// Each script line answers one prompt. With a centre given, the end point supplies only a
// direction: start 10,0, centre 0,0 and end 0,5 give an arc that ends at 0,10. Three points given
// clockwise are stored from the last to the first, as arcs run counter-clockwise. In the turned
// system the user's 10,0 is (100, 60) in the world and 0,10 is (90, 50); in the flipped one y and
// z are reversed about (10, 0, 2), hence the normal 0,0,-1.
const ArcCase kCases[] = {
    {"three points counter-clockwise", nullptr, "ARC\n10,0\n0,10\n-10,0\n",
     {{{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, {0, 0, 0}, 10}},
     "Specify start point of arc or [Center]: 10,0\nSpecify second point of arc or [Center/End]: 0,10\n"
     "Specify end point of arc: -10,0"},
    {"three points clockwise run from the end", nullptr, "ARC\n-10,0\n0,10\n10,0\n",
     {{{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, {0, 0, 0}, 10}}},
    {"three points far round", nullptr, "ARC\n10,0\n0,-10\n0,10\n",
     {{{0, 10, 0}, {-kHalf, -kHalf, 0}, {10, 0, 0}, {0, 0, 0}, 10}}},
    {"start, centre and an end on its direction", nullptr, "ARC\n10,0\nc\n0,0\n0,5\n",
     {{{10, 0, 0}, {kHalf, kHalf, 0}, {0, 10, 0}, {0, 0, 0}, 10}},
     "Specify center point of arc: 0,0\nSpecify end point of arc: 0,5"},
    {"start, centre, end, the long way counter-clockwise", nullptr, "ARC\n10,0\nc\n0,0\n0,-10\n",
     {{{10, 0, 0}, {-kHalf, kHalf, 0}, {0, -10, 0}, {0, 0, 0}, 10}}},
    {"centre first", nullptr, "ARC\nc\n0,0\n10,0\n-5,0\n",
     {{{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, {0, 0, 0}, 10}},
     "Specify start point of arc or [Center]: c\nSpecify center point of arc: 0,0\nSpecify start point of arc: 10,0"},
    {"start, end, centre", nullptr, "ARC\n10,0\ne\n0,10\n0,0\n",
     {{{10, 0, 0}, {kHalf, kHalf, 0}, {0, 10, 0}, {0, 0, 0}, 10}},
     "Specify end point of arc: 0,10\nSpecify center point of arc: 0,0"},
    {"three points on one line", nullptr, "ARC\n0,0\n5,5\n10,10\n", {},
     "The three points are on one line: no arc is drawn."},
    {"three points all but on one line", nullptr, "ARC\n0,0\n1000000,0\n2000000,0.001\n", {},
     "The three points are on one line: no arc is drawn."},
    {"an end on the start", nullptr, "ARC\n1,1\n4,2\n1,1\n", {}, "Two of the points coincide: no arc is drawn."},
    {"a start on the centre", nullptr, "ARC\nc\n2,2\n2,2\n5,5\n", {}, "The start point is the center: no arc is drawn."},
    {"an end on the centre", nullptr, "ARC\n0,0\nc\n5,0\n5,0\n", {}, "The end point is the center: no arc is drawn."},
    {"an end in the start's direction", nullptr, "ARC\n10,0\nc\n0,0\n20,0\n", {},
     "The end point is in the start point's direction from the center: no arc is drawn."},
    {"Esc", nullptr, "ARC\n0,0\nesc\n", {}},
    {"a user system turned about z", nullptr, "TURNUCS\nARC\n10,0\n0,10\n-10,0\n",
     {{{100, 60, 0}, {90, 50, 0}, {100, 40, 0}, {100, 50, 0}, 10}}},
    {"a user system upside down", nullptr, "FLIPUCS\nARC\n10,0\n0,10\n-10,0\n",
     {{{20, 0, 2}, {10, -10, 2}, {0, 0, 2}, {10, 0, 2}, 10, {0, 0, -1}}}},
    {"the Polish build's words", MARVO_PLUGIN_PL, "ARC\n10,0\nśr\n0,0\n0,5\n",
     {{{10, 0, 0}, {kHalf, kHalf, 0}, {0, 10, 0}, {0, 0, 0}, 10}},
     "Określ drugi punkt łuku lub [Środek/Koniec]: śr\nOkreśl punkt środkowy łuku: 0,0"},
};

class ArcCommandTest : public testing::TestWithParam<ArcCase> {};

TEST_P(ArcCommandTest, DrawsTheArcGiven)
{
    const ArcCase& c = GetParam();
    // Comes before the run because two of the scripts start with TURNUCS or FLIPUCS.
    RegisterUserSystems();
    ZcDbDatabase drawing;
    const ScriptRun run = RunCommandCase(drawing, c.script, c.plugin);
    ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    const std::vector<WorldArc> arcs = ArcsOf(drawing);
    // Must stop the test on a mismatch, since the loop indexes the expected arcs by the positions
    // of the drawn ones.
    ASSERT_EQ(arcs.size(), c.arcs.size()) << run.transcript;
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        EXPECT_TRUE(arcs[i].start.isEqualTo(c.arcs[i].start, 1e-12)) << arcs[i].start.x << "," << arcs[i].start.y;
        // Start, end and radius would also fit the other arc of the same circle; the middle point
        // tells the two apart.
        EXPECT_TRUE(arcs[i].middle.isEqualTo(c.arcs[i].middle, 1e-12)) << arcs[i].middle.x << "," << arcs[i].middle.y;
        EXPECT_TRUE(arcs[i].end.isEqualTo(c.arcs[i].end, 1e-12)) << arcs[i].end.x << "," << arcs[i].end.y;
        EXPECT_TRUE(arcs[i].centre.isEqualTo(c.arcs[i].centre, 1e-12));
        EXPECT_NEAR(arcs[i].radius, c.arcs[i].radius, 1e-12);
        EXPECT_TRUE(arcs[i].normal.isEqualTo(c.arcs[i].normal, 1e-12));
    }
    // The last argument is true only for cases that expect an arc, so refused and cancelled
    // commands are held to having changed nothing.
    ExpectShownAndOneStep(drawing, run, c.shown, !c.arcs.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcCommandTest, testing::ValuesIn(kCases), CaseName<ArcCase>);

}  // namespace
