#pragma once

#include <memory>

#include "marvo/islands/island_parameters.h"
#include "marvo/islands/island_polyline.h"
#include "platform/db/polyline.h"
#include "platform/ge/point3d.h"

// Draw the island of the arm from P1 towards P2 into model space, polyline by polyline. When
// the dimensions leave no room, one line on the command line says which and nothing is drawn;
// an unreadable slant draws nothing and says nothing.
void DrawTriangleIsland(const IslandParameters& parameters, ZcGePoint3d P1, ZcGePoint3d P2);
void DrawParallelIsland(const IslandParameters& parameters, ZcGePoint3d P1, ZcGePoint3d P2);

// A built polyline as a drawing entity, in no drawing yet.
std::unique_ptr<ZcDbPolyline> MakeDbPolyline(const IslandPolyline& island);
