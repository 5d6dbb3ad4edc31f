#pragma once

#include <optional>
#include <vector>

#include "platform/db/path2d.h"
#include "platform/db/tag.h"
#include "platform/render/extents_sink.h"

// One line family of a hatch pattern, as the HATCH entity holds it (already turned and scaled):
// lines through base + k · offset for every whole k, running at the angle, dashed by the dashes.
struct PatternLine {
    double angle = 0.0;  // radians
    ZcGePoint2d base;
    ZcGePoint2d offset;
    std::vector<double> dashes;  // positive a dash, negative a gap, 0 a dot; empty: solid
};

// The families of a hatch's pattern groups (53 angle, 43/44 base, 45/46 offset, 79 count, 49
// dashes).
std::vector<PatternLine> PatternLinesOf(const ZcDbTags& groups);

// The lines of a family across a box, each its own path starting on the pattern's phase;
// nullopt when there would be more than `most` of them (the pattern is too fine to draw).
std::optional<std::vector<Path2d>> PatternLinesAcross(const PatternLine& family, const Box2d& box,
                                                      std::size_t most);
