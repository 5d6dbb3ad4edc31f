#pragma once

#include <optional>

#include "marvo/islands/island_failure.h"
#include "marvo/islands/island_joint.h"
#include "marvo/islands/island_parameters.h"
#include "marvo/islands/island_polyline.h"

// The dimensions of one side of the arm: the inlet on the left, the outlet on the right. The
// outlet's roadway edge is the inlet's mirror image, so each of its arcs turns the other way.
struct IslandSide {
    double width;
    double jointRadius;
    double bendRadius;
    Turn turn;  // clockwise on the inlet
    IslandFailure jointFailure;
    IslandFailure bendFailure;
};

IslandSide InletSide(const IslandParameters& parameters);
IslandSide OutletSide(const IslandParameters& parameters);

// The roadway edge of one side, from the road to the roundabout's circle or back.
struct RoadwayEdge {
    RoundaboutJoint joint;
    IslandPolyline polyline;
};

// Why the roadway edges are not finite: the inlet's first, each its joint before its bends.
std::optional<IslandFailure> EdgesFailure(const RoadwayEdge& inlet, const RoadwayEdge& outlet,
                                          const IslandParameters& parameters);
