#pragma once

#include <functional>

#include "marvo/islands/island_build.h"
#include "marvo/islands/island_frame.h"
#include "marvo/islands/island_parameters.h"
#include "platform/ge/point3d.h"

// What one kind of island constructs on the arm: its polylines in the order they are written,
// and which dimension leaves no room when some of them are not finite. The arm has a
// direction whenever diagnose is asked.
struct IslandShape {
    IslandPolylines polylines;
    std::function<IslandFailure()> diagnose;
};

// Constructs one kind of island on the arm; alpha is the angle of the island slant A.
using ConstructIsland = std::function<IslandShape(
    const IslandFrame& frame, const IslandParameters& parameters, double alpha)>;

// Reads the slant, sets up the arm from P1 towards P2 and constructs the island on it.
IslandBuild BuildIsland(const IslandParameters& parameters, ZcGePoint3d P1, ZcGePoint3d P2,
                        const ConstructIsland& construct);
