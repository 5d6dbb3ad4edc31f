#pragma once

#include <variant>
#include <vector>

#include "marvo/islands/island_failure.h"
#include "marvo/islands/island_polyline.h"

// The polylines of one island drawing in the order they are written, or why there are none.
// An unreadable slant gives no polylines and no failure: nothing is drawn and nothing said.
using IslandPolylines = std::vector<IslandPolyline>;
using IslandBuild = std::variant<IslandPolylines, IslandFailure>;
