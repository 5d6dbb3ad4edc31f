#pragma once

#include "platform/ge/point3d.h"
#include "platform/ge/vector3d.h"

// One roundabout arm: P1 where its axis meets the roundabout's outer circle, P2 further out on
// the axis.
struct IslandFrame {
    ZcGePoint3d P1, P2;
    ZcGeVector3d u;  // along the axis, P1 towards P2
    ZcGeVector3d n;  // u turned a quarter turn left: the inlet's side
    ZcGePoint3d Q;   // P2 turned a quarter turn left about P1
    ZcGePoint3d C0;  // the roundabout's centre, R behind P1
    double R = 0.0;  // the roundabout's outer radius
};

IslandFrame MakeIslandFrame(ZcGePoint3d P1, ZcGePoint3d P2, double R);

// False when P1 and P2 coincide: the arm has no direction.
bool HasDirection(const IslandFrame& frame);
