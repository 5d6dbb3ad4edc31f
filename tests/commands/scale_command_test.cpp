/*
 * Checks SCALE by playing a script to the command and comparing the resized objects with those the
 * case lists as text. The rows cover a factor typed, shown by a point or worked out from a
 * reference length, then the values that are refused, where the list is empty and the message in
 * the command window is what is checked. The single test body passes its row to ExpectPlacing,
 * which does the running and comparing.
 */
#include <gtest/gtest.h>

#include "tests/commands/placing_case.h"

namespace {

// A point moves to base + factor * (point - base): about 10,0 with factor 3 the line's start at
// 0,0 goes to 10 + 3 * (0 - 10) = -20. A point given for the factor counts by its distance from
// the base point, so 3,4 is 5 and 5,5 from itself is a refused 0. With a reference the factor is
// new length / reference length, 25 / 10 = 2.5.
const PlacingCase kCases[] = {
    {"twice the size about the origin",
     nullptr,
     "SCALE\n" SELECT_EVERYTHING "0,0\n2\n",
     {"LINE KRAWĘDŹ 0,0 20,0", "ARC Oś c 40,0 r 10 a 0..90 n 0,0,1 from 50,0 to 40,10",
      "LWPOLYLINE Oś 60,0 b1 80,0 100,0 100,20", "ARC 0 c -120,0 r 8 a 0..90 n 0,0,-1 from 112,0 to 120,8",
      "CIRCLE 0 c 160,0 r 6", "INSERT 0 ZNAK at 200,0 rot 30 scale 4,4,2 [OPIS żółw at 202,-3.464102 h 2 rot 30]",
      "TEXT 0 Kołobrzeg at 240,0 h 5 rot 0", "MTEXT 0 ŁÓDŹ at 280,0 h 5 dir 1,0,0"},
     "Specify base point: 0,0\nSpecify scale factor or [Reference]: 2"},
    {"about a base point of the line", nullptr, "SCALE\n" SELECT_THE_LINE "10,0\n3\n", {"LINE KRAWĘDŹ -20,0 10,0"}},
    {"a factor shown by a point from the base point", nullptr, "SCALE\n" SELECT_THE_LINE "0,0\n3,4\n",
     {"LINE KRAWĘDŹ 0,0 50,0"}},
    {"a reference length typed", nullptr, "SCALE\n" SELECT_THE_LINE "0,0\nr\n5\n10\n", {"LINE KRAWĘDŹ 0,0 20,0"},
     "Specify scale factor or [Reference]: r\nSpecify reference length <1>: 5\nSpecify new length: 10"},
    {"a reference length shown by two points and a new length by a point", nullptr,
     "SCALE\n" SELECT_THE_LINE "0,0\nReference\n0,0\n10,0\n0,25\n", {"LINE KRAWĘDŹ 0,0 25,0"}},
    {"the reference length's default", nullptr, "SCALE\n" SELECT_THE_LINE "0,0\nr\nenter\n3\n",
     {"LINE KRAWĘDŹ 0,0 30,0"}},
    {"a factor of one changes nothing", nullptr, "SCALE\n" SELECT_EVERYTHING "0,0\n1\n", {}},
    {"a zero factor", nullptr, "SCALE\n" SELECT_EVERYTHING "0,0\n0\n", {},
     "The scale factor must be more than zero, not 0: nothing is scaled."},
    {"a factor shown by the base point itself", nullptr, "SCALE\n" SELECT_EVERYTHING "5,5\n5,5\n", {},
     "The scale factor must be more than zero, not 0: nothing is scaled."},
    {"a negative factor", nullptr, "SCALE\n" SELECT_EVERYTHING "0,0\n-2\n", {},
     "The scale factor must be more than zero, not -2: nothing is scaled."},
    {"a zero reference length", nullptr, "SCALE\n" SELECT_EVERYTHING "0,0\nr\n0\n", {},
     "The reference length must be more than zero, not 0: nothing is scaled."},
    {"a new length of none", nullptr, "SCALE\n" SELECT_EVERYTHING "0,0\nr\n5\n0,0\n", {},
     "The new length must be more than zero, not 0: nothing is scaled."},
    {"Esc at the factor", nullptr, "SCALE\n" SELECT_EVERYTHING "0,0\nesc\n", {}},
    {"a flat block of another program; an old-style polyline carried as read", nullptr,
     "SCALE\nselect all\nenter\n0,0\n2\n", {"LINE KRAWĘDŹ 40,0 60,0", "INSERT 0 FLAT at 80,0 rot 0 scale 2,2,0"},
     "Objects that cannot be scaled: 1", "other_programs.dxf"},
    {"the Polish build's reference and refusal", MARVO_PLUGIN_PL, "SCALE\n" SELECT_THE_LINE "0,0\nO\n5\n-1\n", {},
     "Określ współczynnik skali lub [Odniesienie]: O\nOkreśl długość odniesienia <1>: 5\nOkreśl nową długość: -1\n"
     "Nowa długość musi być większa od zera, a nie -1: nic nie zostaje przeskalowane."},
};

class ScaleCommandTest : public testing::TestWithParam<PlacingCase> {};

TEST_P(ScaleCommandTest, ScalesTheObjectsExactly) { ExpectPlacing(GetParam()); }

// The row's name becomes part of the test's name, which gtest requires to be unique within the
// suite.
INSTANTIATE_TEST_SUITE_P(Cases, ScaleCommandTest, testing::ValuesIn(kCases), CaseName<PlacingCase>);

}  // namespace
