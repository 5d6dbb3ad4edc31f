/*
 * Checks the polylines BuildTriangleIsland returns for an arm from the origin along +x, first with
 * the default dimensions and then with the pedestrian crossing varied through L1 and L2. The
 * island comes first, whole or in two portions, followed by the full triangle and the two open
 * roadway edges. Vertices are x, y and bulge.
 */
#include "marvo/islands/triangle_island.h"

#include <gtest/gtest.h>

#include "tests/marvo/islands/expect_polylines.h"

namespace {

const ZcGePoint3d kP1{0, 0, 0};
const ZcGePoint3d kP2{10, 0, 0};

// The sides lie on the triangle below: at x = 0.5498 the half width is 2 - 0.05498 = 1.9450. The
// nose bulge of -0.904988 is an arc of about 168.6 degrees, a half turn less twice the side's
// slope of 5.7 degrees.
const ExpectedPolyline kIsland{{{0, 1.4475, -0.443716},
                                {0.5498, 1.9450, 0},
                                {15.0495, 0.4950, -0.904988},
                                {15.0495, -0.4950, 0},
                                {0.5498, -1.9450, -0.443716},
                                {0, -1.4475, 0}},
                               true};
// Half of the default width 4 gives the base corners at 2 and -2; at a slant of 1:10 the sides
// meet at x = 20.
const ExpectedPolyline kTriangle{{{0, 2, 0}, {20, 0, 0}, {0, -2, 0}}, true};
const ExpectedPolyline kInlet{{{25.1808, 3.5, -0.024922},
                               {20.2056, 3.7481, 0},
                               {5.8378, 5.1849, -0.230565},
                               {-3.1051, 10.7034, 0}},
                              false};
const ExpectedPolyline kOutlet{{{34.2145, -3.5, 0.024922},
                                {26.2542, -3.8970, 0},
                                {6.6704, -5.8554, 0.211947},
                                {-3.9069, -11.8748, 0}},
                               false};

IslandParameters WithCrossing(double L1, double L2)
{
    IslandParameters parameters;
    parameters.L1 = L1;
    parameters.L2 = L2;
    return parameters;
}

TEST(TriangleIsland, DefaultsGiveTheIslandTheTriangleAndBothEdgesInThisOrder)
{
    ExpectPolylines(PolylinesOf(BuildTriangleIsland(IslandParameters{}, kP1, kP2)),
                    {kIsland, kTriangle, kInlet, kOutlet});
}

TEST(TriangleIsland, PedestrianCrossingCutsTheIslandInTwoPortions)
{
    // With L1 = 2.5 and L2 = 4 the cuts fall at 15 - 2.5 = 12.5 and 12.5 - 4 = 8.5. The sides
    // slope, so the half width is 1.15 at the near cut and 0.75 at the far one.
    const ExpectedPolyline first{{{0, 1.4475, -0.443716},
                                  {0.5498, 1.9450, 0},
                                  {8.5, 1.15, 0},
                                  {8.5, -1.15, 0},
                                  {0.5498, -1.9450, -0.443716},
                                  {0, -1.4475, 0}},
                                 true};
    const ExpectedPolyline second{
        {{12.5, 0.75, 0}, {15.0495, 0.4950, -0.904988}, {15.0495, -0.4950, 0}, {12.5, -0.75, 0}},
        true};
    ExpectPolylines(PolylinesOf(BuildTriangleIsland(WithCrossing(2.5, 4), kP1, kP2)),
                    {first, second, kTriangle, kInlet, kOutlet});
}

TEST(TriangleIsland, NoLengthBeyondTheCrossingMeansNoCrossing)
{
    ExpectPolylines(PolylinesOf(BuildTriangleIsland(WithCrossing(0, 4), kP1, kP2)),
                    {kIsland, kTriangle, kInlet, kOutlet});
}

TEST(TriangleIsland, CrossingWithoutWidthGivesPortionsThatTouch)
{
    const IslandPolylines polylines =
        PolylinesOf(BuildTriangleIsland(WithCrossing(2.5, 0), kP1, kP2));
    ASSERT_EQ(polylines.size(), 5u);
    const auto& first = polylines[0].vertices;
    const auto& second = polylines[1].vertices;
    // The second portion has four vertices here, so its lower cut corner is vertex 3.
    EXPECT_TRUE(first[2].point.isEqualTo(second[0].point, 1e-9));
    EXPECT_TRUE(first[3].point.isEqualTo(second[3].point, 1e-9));
    EXPECT_NEAR(first[2].point.x, 12.5, 1e-9);
}

}  // namespace
