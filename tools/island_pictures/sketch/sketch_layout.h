#pragma once

#include <cstddef>
#include <vector>

#include "marvo/islands/island_presets.h"

// Which of the construction's polylines and segments each mark of a type's picture names. The
// construction writes a fixed list of polylines per type; with a pedestrian crossing the island
// is two portions.

struct SegmentRef {
    std::size_t polyline = 0;
    std::size_t segment = 0;  // the segment that starts at this vertex
};

struct SketchLayout {
    std::size_t polylineCount = 0;
    std::size_t inlet = 0, outlet = 0;  // the roadway edges
    std::size_t firstPortion = 0, lastPortion = 0;  // the island before and after the crossing
    std::size_t islandEndTop = 0, islandEndBottom = 0;  // vertices of the last portion at its end
    SegmentRef inletJoint, outletJoint;  // Rw and Ru, the joints with the roundabout
    std::vector<SegmentRef> inletBends, outletBends;  // Rw1 and Ru1
    SegmentRef corner;  // R1, the fillet at the island's base on the outlet side
    SegmentRef islandLeft, islandRight;  // the island's sides as lines along the lanes
    SegmentRef inletEdge, outletEdge;  // straight edges beside them: Sw, L and the crossing
    SegmentRef outletMeasured, outletMeasuredFrom;  // where Su is shown: edge and island side
    SegmentRef slant;  // the line the slant A is written on, beyond the island's end
};

const SketchLayout& LayoutOf(IslandType type);
