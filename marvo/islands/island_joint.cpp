/*
 * Rounds a roadway edge into the roundabout by intersecting a line and a circle of possible arc
 * centres, choosing one candidate and deriving both tangent points from it.
 */
#include "marvo/islands/island_joint.h"

#include "marvo/geometry/intersections.h"
#include "marvo/geometry/lines.h"
#include "marvo/geometry/points.h"

RoundaboutJoint JoinRoundabout(const IslandFrame& frame, ZcGePoint3d e0, ZcGePoint3d e1,
                               double r)
{
    // Centres at r outside the edge and R + r from the roundabout's centre touch both.
    const PointArray moved = OffsetSegment(e0, e1, frame.P1, -r);
    // With R 20 and r 12 the centre lies 32 from C0.
    const PointArray candidates = LineCircleIntersection(frame.C0, frame.R + r, moved[0], moved[1]);
    const ZcGePoint3d centre = NearerCandidate(candidates, frame.P1);
    return {centre, FootOnLine(centre, e0, e1), PointAlong(centre, frame.C0, r)};
}

ZcGePoint3d NearerCandidate(const PointArray& candidates, ZcGePoint3d P1)
{
    // The list must not be empty: a size other than 1 is read as two candidates.
    if (candidates.size() == 1)
        return candidates[0];
    if (candidates[0].distanceTo(P1) < candidates[1].distanceTo(P1))
        return candidates[0];
    return candidates[1];
}
