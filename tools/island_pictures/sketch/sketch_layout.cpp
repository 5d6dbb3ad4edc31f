/*
 * Holds one fixed table per island shape that says where each mark of the picture finds its
 * geometry. The indices follow the order in which the construction writes its polylines, so a
 * change of that order needs the same change here. For example, the Triangle's inletJoint {3, 2}
 * is the segment starting at vertex 2 of polyline 3, its inlet.
 */
#include "tools/island_pictures/sketch/sketch_layout.h"

namespace {

// Island portions, triangle (BL, X, BR), inlet (road to roundabout), outlet.
const SketchLayout kTriangle{
    .polylineCount = 5,
    .inlet = 3,
    .outlet = 4,
    .firstPortion = 0,
    .lastPortion = 1,
    .islandEndTop = 1,
    .islandEndBottom = 2,
    .inletJoint = {3, 2},
    .outletJoint = {4, 2},
    .inletBends = {{3, 0}},
    .outletBends = {{4, 0}},
    .corner = {0, 4},
    .islandLeft = {2, 0},
    .islandRight = {2, 1},
    .inletEdge = {3, 1},
    .outletEdge = {4, 1},
    .outletMeasured = {4, 1},
    .outletMeasuredFrom = {2, 1},
    .slant = {2, 0},
};

// Tail (right, point, left), inlet and outlet (roundabout to road), island portions.
const SketchLayout kParallel{
    .polylineCount = 5,
    .inlet = 1,
    .outlet = 2,
    .firstPortion = 3,
    .lastPortion = 4,
    .islandEndTop = 2,
    .islandEndBottom = 3,
    .inletJoint = {1, 0},
    .outletJoint = {2, 0},
    .inletBends = {{1, 2}, {1, 4}},
    .outletBends = {{2, 2}, {2, 4}},
    .corner = {3, 4},
    .islandLeft = {3, 1},
    .islandRight = {3, 3},
    .inletEdge = {1, 1},
    .outletEdge = {2, 1},
    .outletMeasured = {2, 3},
    .outletMeasuredFrom = {0, 0},
    .slant = {1, 3},
};

}  // namespace

// Any type other than Parallel gets the Triangle table. The reference stays valid for the whole
// run.
const SketchLayout& LayoutOf(IslandType type)
{
    return type == IslandType::Parallel ? kParallel : kTriangle;
}
