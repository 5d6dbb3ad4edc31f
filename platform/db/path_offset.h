#pragma once

#include <optional>

#include "platform/db/path2d.h"

// The path moved sideways by `distance`. A positive distance moves it to the right of its
// direction of travel, a negative one to the left, as lightweight polylines offset in CAD hosts:
// a counter-clockwise arc or closed path grows with a positive distance.
//
// Each segment moves by itself (a line parallel, an arc about its centre); neighbours are then
// extended or trimmed to where they meet, and where they cannot meet (a gap at a sharp turn
// between an arc and its neighbour) a round join about the original vertex closes the gap. An arc
// whose radius would become zero or negative is dropped, and so is a segment that the trimming
// turns around; its neighbours then meet directly. The vertex count is kept where no segment is
// dropped and no round join is needed. nullopt when nothing remains.
std::optional<Path2d> OffsetPath(const Path2d& path, double distance);
