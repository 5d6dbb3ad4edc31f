/*
 * Draws with PLINE and compares the resulting polyline, its vertices, bulges, closed flag and
 * normal, with the one each case gives. A bulge belongs to the vertex where its segment starts,
 * and its sign gives the turn: positive counterclockwise, negative clockwise, seen against the
 * normal. The cases follow the command through line and arc mode, Undo, Close, refused points and
 * user systems. Running and comparing are left to ExpectPolylinesDrawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tests/commands/user_plane_case.h"

namespace {

// A bulge is the tangent of a quarter of the arc's angle: 90 degrees gives tan(22.5°), about
// 0.414. A half circle has bulge 1, written plainly in the cases.
const double kQuarter = std::tan(std::numbers::pi / 8);           // a quarter circle
// 270 degrees gives tan(67.5°), about 2.414.
const double kThreeQuarters = std::tan(3 * std::numbers::pi / 8);  // three quarters

// Worked values: about the centre 5,0 the arc runs counterclockwise from 0,0, and 5,9 only sets
// the direction, so it ends at 5,5 on radius 5 after 270 degrees. In the last case the first arc
// ends at 20,10 heading straight up; the way back to 0,0 lies 116.565 degrees to the left, the
// closing arc spans twice that, and its bulge is tan(58.28°), about 1.618 or (1 + √5) / 2. Upside
// down, the bulge keeps its sign because the normal is reversed as well.
const PolylineCase kCases[] = {
    {"lines ended by Enter", nullptr, "PLINE\n0,0\n10,0\n10,5\nenter\n",
     {{{{{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}}, false, kUp}},
     "Specify start point: 0,0\nSpecify next point or [Arc/Undo]: 10,0\nSpecify next point or [Arc/Close/Undo]: 10,5\n"},
    {"an arc tangent to the line before", nullptr, "PLINE\n0,0\n10,0\na\n20,10\nenter\n",
     {{{{{0, 0, 0}}, {{10, 0, 0}, kQuarter}, {{20, 10, 0}}}, false, kUp}},
     "Specify endpoint of arc or [Line/Close/Undo/CEnter/Second pt]: 20,10"},
    {"a first arc leaves along the x axis", nullptr, "PLINE\n0,0\na\n10,-10\nenter\n",
     {{{{{0, 0, 0}, -kQuarter}, {{10, -10, 0}}}, false, kUp}},
     "Specify endpoint of arc or [Line/Undo/CEnter/Second pt]: 10,-10"},
    {"an arc through a second point", nullptr, "PLINE\n0,0\na\ns\n5,5\n10,0\nenter\n",
     {{{{{0, 0, 0}, -1}, {{10, 0, 0}}}, false, kUp}},
     "Specify second point on arc: 5,5\nSpecify end point of arc: 10,0"},
    {"an arc about a centre ends on the direction given", nullptr, "PLINE\n0,0\na\nce\n5,0\n5,9\nenter\n",
     {{{{{0, 0, 0}, kThreeQuarters}, {{5, 5, 0}}}, false, kUp}},
     "Specify center point of arc: 5,0\nSpecify end point of arc: 5,9"},
    {"arcs follow one another tangent, then lines again", nullptr, "PLINE\n0,0\n10,0\na\n10,10\n0,20\nl\n0,30\nenter\n",
     {{{{{0, 0, 0}}, {{10, 0, 0}, 1}, {{10, 10, 0}, -kQuarter}, {{0, 20, 0}}, {{0, 30, 0}}}, false, kUp}}},
    {"an arc's end straight ahead is a line", nullptr, "PLINE\n0,0\na\n10,0\nenter\n",
     {{{{{0, 0, 0}}, {{10, 0, 0}}}, false, kUp}}},
    {"Close in line mode", nullptr, "PLINE\n0,0\n10,0\n10,5\nc\n",
     {{{{{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}}, true, kUp}}},
    {"Close in arc mode closes by a tangent arc", nullptr, "PLINE\n0,0\n10,0\na\n10,10\ncl\n",
     {{{{{0, 0, 0}}, {{10, 0, 0}, 1}, {{10, 10, 0}, kQuarter}}, true, kUp}}},
    {"Close on the first point again keeps it once", nullptr, "PLINE\n0,0\n10,0\n10,5\n0,0\nc\n",
     {{{{{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}}, true, kUp}}},
    {"Undo takes back the last segment and its arc", nullptr, "PLINE\n0,0\n10,0\na\n20,10\nu\nl\n10,5\nenter\n",
     {{{{{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}}, false, kUp}}},
    {"Undo of the start asks for it again", nullptr, "PLINE\n0,0\nu\n3,3\n4,3\nenter\n",
     {{{{{3, 3, 0}}, {{4, 3, 0}}}, false, kUp}}},
    {"Esc keeps what is drawn", nullptr, "PLINE\n0,0\n10,0\nesc\n", {{{{{0, 0, 0}}, {{10, 0, 0}}}, false, kUp}}},
    {"vertices take the start point's height", nullptr, "PLINE\n0,0,3\n10,0,7\nenter\n",
     {{{{{0, 0, 3}}, {{10, 0, 3}}}, false, kUp}}},
    {"one point draws nothing", nullptr, "PLINE\n0,0\nenter\n", {}},
    {"Undo back to one point draws nothing", nullptr, "PLINE\n0,0\n10,0\nu\nenter\n", {}, "", true},
    {"the same point again draws no segment", nullptr, "PLINE\n1,1\n1,1\n2,1\nenter\n",
     {{{{{1, 1, 0}}, {{2, 1, 0}}}, false, kUp}},
     "1,1\nThe point is the last point again: no segment is drawn.\nSpecify next point or [Arc/Undo]: 2,1"},
    {"a second point on the line of the ends", nullptr, "PLINE\n0,0\n10,0\na\ns\n20,0\n30,0\nenter\n",
     {{{{{0, 0, 0}}, {{10, 0, 0}}}, false, kUp}}, "The three points are on one line: no arc is drawn."},
    {"an end back along the tangent", nullptr, "PLINE\n0,0\n10,0\na\n5,0\nenter\n",
     {{{{{0, 0, 0}}, {{10, 0, 0}}}, false, kUp}}, "The end point is back along the tangent: no arc is drawn."},
    {"Close by an arc back along the tangent", nullptr, "PLINE\n0,0\n10,0\na\ncl\nenter\n",
     {{{{{0, 0, 0}}, {{10, 0, 0}}}, false, kUp}}, "The end point is back along the tangent: no arc is drawn."},
    {"an end on the centre", nullptr, "PLINE\n0,0\na\nce\n5,0\n5,0\nenter\n", {},
     "The end point is the center: no arc is drawn."},
    {"a user system turned about z", nullptr, "TURNUCS\nPLINE\n0,0\n10,0\na\n20,10\nenter\n",
     {{{{{100, 50, 0}}, {{100, 60, 0}, kQuarter}, {{90, 70, 0}}}, false, kUp}}},
    {"a user system upside down", nullptr, "FLIPUCS\nPLINE\n0,0\n10,0\na\n20,10\nenter\n",
     {{{{{10, 0, 2}}, {{20, 0, 2}, kQuarter}, {{30, -10, 2}}}, false, kDown}}},
    {"the Polish build's words", MARVO_PLUGIN_PL, "PLINE\n0,0\n10,0\nł\n20,10\nz\n",
     {{{{{0, 0, 0}}, {{10, 0, 0}, kQuarter}, {{20, 10, 0}, (1 + std::sqrt(5.0)) / 2}}, true, kUp}},
     "Określ punkt końcowy łuku lub [Linia/Zamknij/Cofaj/Środek/Drugi pkt]: z"},
};

// Adds nothing to the base; it gives these cases a suite name apart from other suites that also
// take PolylineCase.
class PlineCommandTest : public testing::TestWithParam<PolylineCase> {};

TEST_P(PlineCommandTest, DrawsOnePolylineWithTheBulgesGiven)
{
    ExpectPolylinesDrawn(GetParam());
}

// A case added to kCases is picked up here without further change.
INSTANTIATE_TEST_SUITE_P(Cases, PlineCommandTest, testing::ValuesIn(kCases), CaseName<PolylineCase>);

}  // namespace
