#pragma once

#include "marvo/islands/island_build.h"
#include "marvo/islands/island_parameters.h"
#include "platform/ge/point3d.h"

// The Paralell island of the arm from P1 (on the roundabout's outer circle) towards P2: the
// tail, the inlet's and the outlet's roadway edges, and the rectangular island (two portions
// with a pedestrian crossing), in this order.
IslandBuild BuildParallelIsland(const IslandParameters& parameters, ZcGePoint3d P1,
                                ZcGePoint3d P2);
