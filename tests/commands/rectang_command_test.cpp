/*
 * Draws with RECTANG and expects one closed polyline of four vertices, or nothing when the corners
 * share an x or a y. As for the other commands that draw polylines, ExpectPolylinesDrawn runs the
 * script and compares.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/commands/user_plane_case.h"

namespace {

// Vertices start at the first corner and go along x first: 10,5 then 0,0 gives (10, 5), (0, 5),
// (0, 0), (10, 0). In TURNUCS a point x,y lies at (100 - y, 50 + x) in the world, so the corner
// 10,5 becomes (95, 60).
const PolylineCase kCases[] = {
    {"two corners", nullptr, "RECTANG\n0,0\n10,5\n",
     {{{{{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}, {{0, 5, 0}}}, true, kUp}},
     "Specify first corner point: 0,0\nSpecify other corner point: 10,5"},
    {"from the first corner whichever it is", nullptr, "RECTANG\n10,5\n0,0\n",
     {{{{{10, 5, 0}}, {{0, 5, 0}}, {{0, 0, 0}}, {{10, 0, 0}}}, true, kUp}}},
    {"the other corner typed from the first, at its height", nullptr, "RECTANG\n1,1,4\n@4,-2\n",
     {{{{{1, 1, 4}}, {{5, 1, 4}}, {{5, -1, 4}}, {{1, -1, 4}}}, true, kUp}}},
    {"corners with the same x", nullptr, "RECTANG\n3,1\n3,7\n", {},
     "The corners have the same x (3): no rectangle is drawn."},
    {"corners with the same y", nullptr, "RECTANG\n3,1.5\n7,1.5\n", {},
     "The corners have the same y (1.5): no rectangle is drawn."},
    {"Esc", nullptr, "RECTANG\n0,0\nesc\n", {}},
    {"a user system turned about z", nullptr, "TURNUCS\nRECTANG\n0,0\n10,5\n",
     {{{{{100, 50, 0}}, {{100, 60, 0}}, {{95, 60, 0}}, {{95, 50, 0}}}, true, kUp}}},
    {"a user system upside down", nullptr, "FLIPUCS\nRECTANG\n0,0\n10,5\n",
     {{{{{10, 0, 2}}, {{20, 0, 2}}, {{20, -5, 2}}, {{10, -5, 2}}}, true, kDown}}},
    {"the Polish build's words", MARVO_PLUGIN_PL, "RECTANG\n0,0\n0,5\n", {},
     "Określ drugi narożnik: 0,5\nNarożniki mają tę samą współrzędną x (0): prostokąt nie zostaje narysowany."},
};

class RectangCommandTest : public testing::TestWithParam<PolylineCase> {};

TEST_P(RectangCommandTest, DrawsAClosedPolylineOfFourCorners)
{
    ExpectPolylinesDrawn(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, RectangCommandTest, testing::ValuesIn(kCases), CaseName<PolylineCase>);

}  // namespace
