/*
 * Runs MIRROR on the entities of a test drawing and compares text descriptions of what was added
 * or changed, using the shared check ExpectPlacing. The cases cover both answers to the erase
 * question, slanting and degenerate mirror lines, a user system and entities that cannot be
 * mirrored. The test body holds no logic, so a new case needs only a row in the table.
 */
#include <gtest/gtest.h>

#include "tests/commands/placing_case.h"

namespace {

// Mirroring across the y axis turns an angle a into 180 - a and reverses the sense, so an arc's
// ends swap to keep it counterclockwise about its normal: 0..90 becomes 90..180. Across the x axis
// with the source erased, the line, circle and texts lie on the axis and read the same afterwards,
// so four entities are listed instead of eight. Across the line y = x the text at 120,0 goes to
// 0,120 and its rotation from 0 to 90.
const PlacingCase kCases[] = {
    {"across the y axis, keeping the source",
     nullptr,
     "MIRROR\n" SELECT_EVERYTHING "0,0\n0,10\nenter\n",
     {"LINE KRAWĘDŹ 0,0 -10,0", "ARC Oś c -20,0 r 5 a 90..180 n 0,0,1 from -20,5 to -25,0",
      "LWPOLYLINE Oś -30,0 b-1 -40,0 -50,0 -50,10",
      // The arc of normal (0, 0, -1) keeps its normal and is mirrored in its own plane.
      "ARC 0 c 60,0 r 4 a 90..180 n 0,0,-1 from -60,4 to -56,0", "CIRCLE 0 c -80,0 r 3",
      // The block turns and flips; the attribute's place is mirrored and it still reads from
      // left to right.
      "INSERT 0 ZNAK at -100,0 rot 150 scale 2,-2,1 [OPIS żółw at -101,-1.732051 h 1 rot 330]",
      "TEXT 0 Kołobrzeg at -120,0 h 2.5 rot 0", "MTEXT 0 ŁÓDŹ at -140,0 h 2.5 dir 1,0,0"},
     "Specify first point of mirror line: 0,0\nSpecify second point of mirror line: 0,10\n"
     "Erase source objects? [Yes/No] <No>: \n"},
    {"across the x axis, erasing the source",
     nullptr,
     "MIRROR\n" SELECT_EVERYTHING "-5,0\n5,0\nyes\n",
     {"ARC Oś c 20,0 r 5 a 270..0 n 0,0,1 from 20,-5 to 25,0", "LWPOLYLINE Oś 30,0 b-1 40,0 50,0 50,-10",
      "ARC 0 c -60,0 r 4 a 270..0 n 0,0,-1 from 60,-4 to 56,0",
      "INSERT 0 ZNAK at 100,0 rot 330 scale 2,-2,1 [OPIS żółw at 101,1.732051 h 1 rot 330]"},
     "Erase source objects? [Yes/No] <No>: yes"},
    {"across a slanting line", nullptr, "MIRROR\nselect window 115,-1 139.9,4\nenter\n0,0\n1,1\nY\n",
     {"TEXT 0 Kołobrzeg at 0,120 h 2.5 rot 90"}},
    {"No keeps the source", nullptr, "MIRROR\n" SELECT_THE_LINE "0,5\n1,5\nn\n",
     {"LINE KRAWĘDŹ 0,10 10,10"}},
    // The line (0, 0)-(10, 0) is (-10, 0)-(0, 0) in FLIPUCS; its mirror line x = 0 is the world's x = 10.
    {"a user system upside down", nullptr, "FLIPUCS\nMIRROR\nselect window -11,-1 1,1\nenter\n0,0\n0,10\nenter\n",
     {"LINE KRAWĘDŹ 20,0 10,0"}},
    {"the two points of the line are one", nullptr, "MIRROR\n" SELECT_EVERYTHING "5,5\n5,5\n", {},
     "The two points of the mirror line are one point: nothing is mirrored."},
    {"Esc at the question", nullptr, "MIRROR\n" SELECT_EVERYTHING "0,0\n0,10\nesc\n", {}},
    {"a flat block of another program; an old-style polyline carried as read", nullptr,
     "MIRROR\nselect all\nenter\n0,0\n0,10\ny\n",
     {"LINE KRAWĘDŹ -20,0 -30,0", "INSERT 0 FLAT at -40,0 rot 180 scale 1,-1,0"}, "Objects that cannot be mirrored: 1",
     "other_programs.dxf"},
    {"the Polish build's yes", MARVO_PLUGIN_PL, "MIRROR\n" SELECT_THE_LINE "0,0\n0,10\nt\n",
     {"LINE KRAWĘDŹ 0,0 -10,0"},
     "Określ pierwszy punkt osi symetrii: 0,0\nOkreśl drugi punkt osi symetrii: 0,10\n"
     "Usunąć obiekty źródłowe? [Tak/Nie] <Nie>: t"},
};

class MirrorCommandTest : public testing::TestWithParam<PlacingCase> {};

TEST_P(MirrorCommandTest, MirrorsTheObjectsExactly) { ExpectPlacing(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, MirrorCommandTest, testing::ValuesIn(kCases), CaseName<PlacingCase>);

}  // namespace
