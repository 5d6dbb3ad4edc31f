#pragma once

#include "marvo/geometry/point_array.h"
#include "marvo/islands/island_frame.h"
#include "platform/ge/point3d.h"

// The arc of radius r that joins a roadway edge to the roundabout's outer circle from outside.
struct RoundaboutJoint {
    ZcGePoint3d centre;
    ZcGePoint3d onEdge;
    ZcGePoint3d onCircle;
};

// Joins the edge line e0e1 to the circle. An edge that cannot reach the circle of radius R + r
// about the centre gives a joint that is not finite.
RoundaboutJoint JoinRoundabout(const IslandFrame& frame, ZcGePoint3d e0, ZcGePoint3d e1,
                               double r);

// Of one or two candidate centres, the one nearer to P1; the second when both are as near.
ZcGePoint3d NearerCandidate(const PointArray& candidates, ZcGePoint3d P1);
