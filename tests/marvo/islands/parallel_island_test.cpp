/*
 * Checks the polylines BuildParallelIsland returns for an arm running from the origin along +x, so
 * lengths along the arm read directly as x. Each expected vertex is x, y and bulge, the tangent of
 * a quarter of the arc's angle, negative for a clockwise arc; the final flag says whether the
 * polyline is closed. The tail and the two roadway edges come first, and the island follows as one
 * or two closed outlines.
 */
#include "marvo/islands/parallel_island.h"

#include <gtest/gtest.h>

#include "marvo/islands/island_presets.h"
#include "tests/marvo/islands/expect_polylines.h"

namespace {

const ZcGePoint3d kP1{0, 0, 0};
const ZcGePoint3d kP2{10, 0, 0};

const ExpectedPolyline kTail{{{14.5, -1.25, 0}, {27.5, 0, 0}, {14.5, 1.25, 0}}, false};
// A bulge of 0.024922 is an arc of about 5.7 degrees, the angle of a 1:10 slope. It joins the
// sloping middle piece to the straight parts parallel to the arm.
const ExpectedPolyline kInlet{{{-2.1938, 9.1071, 0.281615},
                               {4.9286, 4.75, 0},
                               {12.6808, 4.75, -0.024922},
                               {17.6560, 4.5019, 0},
                               {25.1932, 3.7481, 0.024922},
                               {30.1683, 3.5, 0}},
                              false};
const ExpectedPolyline kOutlet{{{-2.7768, -10.1667, -0.265365},
                                {5.8348, -5.25, 0},
                                {12.7057, -5.25, 0.024922},
                                {17.6809, -5.0019, 0},
                                {30.2181, -3.7481, -0.024922},
                                {35.1933, -3.5, 0}},
                               false};

IslandParameters Presets()
{
    IslandParameters parameters;
    ApplyIslandPresets(parameters, IslandType::Parallel);
    return parameters;
}

TEST(ParallelIsland, PresetsGiveTheTailBothEdgesAndTheIslandPortionsInThisOrder)
{
    // The crossing is measured back from the far end at 15: L1 = 2.5 puts its far side at 12.5,
    // and L2 = 4 puts its near side at 8.5. A bulge of -0.414214 is a clockwise quarter circle,
    // here of radius 0.5.
    const ExpectedPolyline first{{{0, 0.75, -0.414214},
                                  {0.5, 1.25, 0},
                                  {8.5, 1.25, 0},
                                  {8.5, -1.25, 0},
                                  {0.5, -1.25, -0.414214},
                                  {0, -0.75, 0}},
                                 true};
    const ExpectedPolyline second{{{12.5, 1.25, 0},
                                   {14.5, 1.25, -0.414214},
                                   {15, 0.75, 0},
                                   {15, -0.75, -0.414214},
                                   {14.5, -1.25, 0},
                                   {12.5, -1.25, 0}},
                                  true};
    ExpectPolylines(PolylinesOf(BuildParallelIsland(Presets(), kP1, kP2)),
                    {kTail, kInlet, kOutlet, first, second});
}

TEST(ParallelIsland, NoLengthBeyondTheCrossingGivesTheWholeRectangle)
{
    const ExpectedPolyline island{{{0, 0.75, -0.414214},
                                   {0.5, 1.25, 0},
                                   {14.5, 1.25, -0.414214},
                                   {15, 0.75, 0},
                                   {15, -0.75, -0.414214},
                                   {14.5, -1.25, 0},
                                   {0.5, -1.25, -0.414214},
                                   {0, -0.75, 0}},
                                  true};
    IslandParameters parameters = Presets();
    // L2 keeps its preset of 4, so this shows that a zero L1 alone is enough to leave the island
    // uncut.
    parameters.L1 = 0;
    ExpectPolylines(PolylinesOf(BuildParallelIsland(parameters, kP1, kP2)),
                    {kTail, kInlet, kOutlet, island});
}

TEST(ParallelIsland, CrossingWithoutWidthGivesPortionsThatTouch)
{
    IslandParameters parameters = Presets();
    parameters.L2 = 0;
    const IslandPolylines polylines = PolylinesOf(BuildParallelIsland(parameters, kP1, kP2));
    ASSERT_EQ(polylines.size(), 5u);
    // Indices 3 and 4 follow the tail, inlet and outlet. Vertices 2 and 3 of the first portion are
    // its cut side, which must meet vertices 0 and 5 of the second at 15 - 2.5 = 12.5.
    const auto& first = polylines[3].vertices;
    const auto& second = polylines[4].vertices;
    EXPECT_EQ(first[2].point, second[0].point);
    EXPECT_EQ(first[3].point, second[5].point);
    EXPECT_NEAR(first[2].point.x, 12.5, 1e-9);
}

}  // namespace
