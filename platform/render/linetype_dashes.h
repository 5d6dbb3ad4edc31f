#pragma once

#include <span>
#include <vector>

// A dash pattern as cairo strokes it: alternating on and off lengths starting with "on", and
// the offset into it at which a path starts.
struct StrokeDashes {
    std::vector<double> lengths;
    double offset = 0.0;
};

// Converts a linetype pattern (positive dash, negative gap, 0 dot) scaled to canvas units. Dots
// take dotLength. A pattern shorter than minPeriod, or without a gap, draws solid (empty
// result): finer dashes than that cannot be told from a line.
StrokeDashes ToStrokeDashes(std::span<const double> pattern, double scale, double dotLength,
                            double minPeriod);
