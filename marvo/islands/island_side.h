#pragma once

#include "marvo/islands/island_parameters.h"
#include "marvo/islands/island_polyline.h"

// The dimensions of one side of the arm: the inlet on the left, the outlet on the right. The
// outlet's roadway edge is the inlet's mirror image, so each of its arcs turns the other way.
struct IslandSide {
    double width;
    double jointRadius;
    double bendRadius;
    Turn turn;  // clockwise on the inlet
};

IslandSide InletSide(const IslandParameters& parameters);
IslandSide OutletSide(const IslandParameters& parameters);
