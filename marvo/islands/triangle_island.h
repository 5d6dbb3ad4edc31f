#pragma once

#include "marvo/islands/island_build.h"
#include "marvo/islands/island_parameters.h"
#include "platform/ge/point3d.h"

// The Triangle island of the arm from P1 (on the roundabout's outer circle) towards P2: the
// island (two portions with a pedestrian crossing), the triangle it is cut from, and the inlet's
// and the outlet's roadway edges, in this order.
IslandBuild BuildTriangleIsland(const IslandParameters& parameters, ZcGePoint3d P1,
                                ZcGePoint3d P2);
