/*
 * Checks the arc that joins an island edge to the roundabout: first the choice between two
 * possible centres, then a whole joint with figures that can be worked out by hand.
 */
#include "marvo/islands/island_joint.h"

#include <gtest/gtest.h>

#include "tests/marvo/geometry/expect_points.h"

namespace {

const ZcGePoint3d kP1{0, 0, 0};

struct CandidateCase {
    const char* name;
    PointArray candidates;
    ZcGePoint3d chosen;
};

class JointCentre : public testing::TestWithParam<CandidateCase> {};

TEST_P(JointCentre, IsTheCandidateNearerToP1)
{
    // A tolerance of 0 demands the candidate itself, not a recomputed point.
    ExpectNear(NearerCandidate(GetParam().candidates, kP1), GetParam().chosen, 0.0);
}

// In the tie both points are 5 from P1, and the second one wins.
INSTANTIATE_TEST_SUITE_P(
    RoundaboutJoint, JointCentre,
    testing::Values(CandidateCase{"FirstNearer", {{1, 2, 0}, {1, 5, 0}}, {1, 2, 0}},
                    CandidateCase{"SecondNearer", {{1, 5, 0}, {1, 2, 0}}, {1, 2, 0}},
                    CandidateCase{"TieTakesTheSecond", {{3, 4, 0}, {3, -4, 0}}, {3, -4, 0}},
                    CandidateCase{"SingleTouchingPoint", {{2, 7, 0}}, {2, 7, 0}}),
    [](const testing::TestParamInfo<CandidateCase>& info) { return info.param.name; });

TEST(RoundaboutJoint, TouchesTheEdgeAndTheRoundaboutFromOutside)
{
    // A roundabout of radius 2 about the origin and an edge parallel to the axis, 1 from it.
    const IslandFrame frame = MakeIslandFrame({2, 0, 0}, {12, 0, 0}, 2);
    // The centre lies 3 above the edge, at y = 4, and 2 + 3 = 5 from the origin, so x = 3. The
    // circle is touched 2/5 of the way there, at (1.2, 1.6).
    const RoundaboutJoint joint = JoinRoundabout(frame, {-10, 1, 0}, {10, 1, 0}, 3);
    ExpectNear(joint.centre, {3, 4, 0});
    ExpectNear(joint.onEdge, {3, 1, 0});
    ExpectNear(joint.onCircle, {1.2, 1.6, 0});
}

}  // namespace
