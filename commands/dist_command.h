#pragma once

// DIST: two points, then their distance, the angle of the line between them in the XY plane and
// the differences of their coordinates, in the user coordinate system. Changes nothing.
void DistCommand();
