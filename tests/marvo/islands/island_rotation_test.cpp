/*
 * Builds each island once with its arm along +X and again with P2 turned about P1, then turns the
 * first result by the same angle and expects the two to agree. No expected coordinates are needed,
 * as the unturned build serves as the reference. This catches code that works only for some
 * directions of the arm.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "marvo/geometry/angles.h"
#include "marvo/islands/island_presets.h"
#include "marvo/islands/parallel_island.h"
#include "marvo/islands/triangle_island.h"
#include "tests/marvo/islands/expect_polylines.h"

namespace {

using Builder = std::function<IslandBuild(const IslandParameters&, ZcGePoint3d, ZcGePoint3d)>;

// P1 lies off the origin, so a builder that turned its points about the origin instead of P1 would
// be caught.
const ZcGePoint3d kP1{3, -2, 0};
const ZcGeVector3d kZAxis{0, 0, 1};

// The point is lifted to 3D because the rotation takes an axis and a centre, then flattened again.
ZcGePoint2d Turned(ZcGePoint2d point, double angle)
{
    ZcGePoint3d turned{point.x, point.y, 0};
    turned.rotateBy(angle, kZAxis, kP1);
    return turned.to2d();
}

struct RotationCase {
    const char* name;
    Builder build;
    IslandType type;
};

class IslandRotation : public testing::TestWithParam<RotationCase> {};

// The arm along +X, then turned about P1: every vertex turns with it and every bulge stays, so
// the inlet stays on the left of P1 -> P2.
TEST_P(IslandRotation, TurningP2AboutP1TurnsEveryPolyline)
{
    IslandParameters parameters;
    ApplyIslandPresets(parameters, GetParam().type);
    const ZcGePoint3d P2{kP1.x + 10, kP1.y, 0};
    const IslandPolylines along = PolylinesOf(GetParam().build(parameters, kP1, P2));
    // An empty result would leave the loops below with nothing to compare.
    ASSERT_FALSE(along.empty());
    // The angles reach all four quadrants and include the half turn and two directions along Y.
    for (const double degrees : {15.0, 90.0, 135.0, 180.0, 200.0, 270.0, 333.0}) {
        SCOPED_TRACE(std::to_string(degrees) + " degrees");
        const double angle = DegToRad(degrees);
        ZcGePoint3d turnedP2 = P2;
        // At 90 degrees, for example, P2 moves from (13, -2) to (3, 8).
        turnedP2.rotateBy(angle, kZAxis, kP1);
        const IslandPolylines turned = PolylinesOf(GetParam().build(parameters, kP1, turnedP2));
        ASSERT_EQ(turned.size(), along.size());
        for (std::size_t i = 0; i < along.size(); ++i) {
            ASSERT_EQ(turned[i].vertices.size(), along[i].vertices.size());
            EXPECT_EQ(turned[i].closed, along[i].closed);
            for (std::size_t v = 0; v < along[i].vertices.size(); ++v) {
                const IslandVertex& vertex = turned[i].vertices[v];
                const ZcGePoint2d expected = Turned(along[i].vertices[v].point, angle);
                EXPECT_NEAR(vertex.point.x, expected.x, 1e-7) << "polyline " << i << " vertex " << v;
                EXPECT_NEAR(vertex.point.y, expected.y, 1e-7) << "polyline " << i << " vertex " << v;
                // A bulge's sign gives the side its arc bends to, so a mirrored island would fail
                // here.
                EXPECT_NEAR(vertex.bulge, along[i].vertices[v].bulge, 1e-9)
                    << "polyline " << i << " vertex " << v;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    RoundaboutIslands, IslandRotation,
    testing::Values(RotationCase{"Triangle", BuildTriangleIsland, IslandType::Triangle},
                    RotationCase{"Paralell", BuildParallelIsland, IslandType::Parallel}),
    [](const testing::TestParamInfo<RotationCase>& info) { return info.param.name; });

}  // namespace
