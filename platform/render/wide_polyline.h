#pragma once

#include <vector>

#include "platform/db/path2d.h"

// The widths of one segment of a polyline at its start and end.
struct SegmentWidths {
    double start = 0.0, end = 0.0;
};

// The areas a polyline with varying widths covers, as a CAD program fills them: one outline per
// wide segment (arcs widen radially) and a mitred wedge at each joint of two wide segments.
// Filled together with the non-zero rule they give the band. Segments of width 0 give nothing.
std::vector<Path2d> WideOutlines(const Path2d& path, const std::vector<SegmentWidths>& widths);
