/*
 * Checks ROTATE by playing a script to the command and comparing what it changes with what the
 * case expects. A row holds a name, the build, the script, the changed objects written as text
 * and, where they matter, a part of the command window and another drawing. gtest hands each row
 * to the one test body, which leaves the running and comparing to ExpectPlacing. An empty list of
 * objects stands for a run that changes nothing, such as a full turn or Esc at the angle.
 */
#include <gtest/gtest.h>

#include "tests/commands/placing_case.h"

namespace {

// The turn is the new angle less the reference angle. Typed 30 and 120 give 90 degrees. The points
// 2,2 and 4,4 show 45 degrees and 0,-10 seen from the base point shows 270, so the line's end at
// 10,0 turns by 225 degrees to -7.071068,-7.071068.
const PlacingCase kCases[] = {
    {"a quarter turn about the origin",
     nullptr,
     "ROTATE\n" SELECT_EVERYTHING "0,0\n90\n",
     {"LINE KRAWĘDŹ 0,0 0,10", "ARC Oś c 0,20 r 5 a 90..180 n 0,0,1 from 0,25 to -5,20",
      "LWPOLYLINE Oś 0,30 b1 0,40 0,50 -10,50",
      // The arc of normal (0, 0, -1) turns the other way in its own plane.
      "ARC 0 c 0,60 r 4 a 270..0 n 0,0,-1 from 0,56 to -4,60", "CIRCLE 0 c 0,80 r 3",
      "INSERT 0 ZNAK at 0,100 rot 120 scale 2,2,1 [OPIS żółw at 1.732051,101 h 1 rot 120]",
      "TEXT 0 Kołobrzeg at 0,120 h 2.5 rot 90", "MTEXT 0 ŁÓDŹ at 0,140 h 2.5 dir 0,1,0"},
     "Specify base point: 0,0\nSpecify rotation angle or [Reference] <0>: 90"},
    {"an angle shown by a point from the base point", nullptr, "ROTATE\n" SELECT_THE_LINE "5,0\n5,10\n",
     {"LINE KRAWĘDŹ 5,-5 5,5"}},
    {"a reference angle typed", nullptr, "ROTATE\n" SELECT_THE_LINE "0,0\nr\n30\n120\n", {"LINE KRAWĘDŹ 0,0 0,10"},
     "Specify rotation angle or [Reference] <0>: r\nSpecify the reference angle <0>: 30\nSpecify the new angle: 120"},
    {"a reference angle shown by two points and a new angle by a point", nullptr,
     "ROTATE\n" SELECT_THE_LINE "0,0\nReference\n2,2\n4,4\n0,-10\n", {"LINE KRAWĘDŹ 0,0 -7.071068,-7.071068"}},
    {"the reference angle's default", nullptr, "ROTATE\n" SELECT_THE_LINE "0,0\nr\nenter\n90\n",
     {"LINE KRAWĘDŹ 0,0 0,10"}},
    // The line in user systems: (0, 0)-(10, 0) is (-50, 100)-(-50, 90) in TURNUCS, (-10, 0)-(0, 0) in
    // FLIPUCS, which looks from below and so turns the other way.
    {"a turned user system", nullptr, "TURNUCS\nROTATE\nselect window -51,89 -49,101\nenter\n0,0\n90\n",
     {"LINE KRAWĘDŹ 150,-50 150,-40"}},
    {"a user system upside down", nullptr, "FLIPUCS\nROTATE\nselect window -11,-1 1,1\nenter\n0,0\n90\n",
     {"LINE KRAWĘDŹ 10,10 10,0"}},
    {"Enter turns by none", nullptr, "ROTATE\n" SELECT_EVERYTHING "0,0\nenter\n", {}},
    {"a full turn changes nothing", nullptr, "ROTATE\n" SELECT_EVERYTHING "0,0\n360\n", {}},
    {"Esc at the angle", nullptr, "ROTATE\n" SELECT_EVERYTHING "0,0\nesc\n", {}},
    {"a flat block of another program; an old-style polyline carried as read", nullptr,
     "ROTATE\nselect all\nenter\n0,0\n90\n",
     {"LINE KRAWĘDŹ 0,20 0,30", "INSERT 0 FLAT at 0,40 rot 90 scale 1,1,0"}, "Objects that cannot be rotated: 1",
     "other_programs.dxf"},
    {"only what is carried changes nothing", nullptr, "ROTATE\nselect last\nenter\n0,0\n90\n", {},
     "Objects that cannot be rotated: 1", "other_programs.dxf"},
    {"the Polish build's reference by its first letter", MARVO_PLUGIN_PL,
     "ROTATE\n" SELECT_THE_LINE "0,0\no\n30\n120\n",
     {"LINE KRAWĘDŹ 0,0 0,10"},
     "Określ kąt obrotu lub [Odniesienie] <0>: o\nOkreśl kąt odniesienia <0>: 30\nOkreśl nowy kąt: 120"},
};

class RotateCommandTest : public testing::TestWithParam<PlacingCase> {};

TEST_P(RotateCommandTest, TurnsTheObjectsExactly) { ExpectPlacing(GetParam()); }

// gtest needs a different name for each row, so no two rows may come out of CaseName alike.
INSTANTIATE_TEST_SUITE_P(Cases, RotateCommandTest, testing::ValuesIn(kCases), CaseName<PlacingCase>);

}  // namespace
