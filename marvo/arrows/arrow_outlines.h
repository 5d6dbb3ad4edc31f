#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ge/point2d.h"

// The outline of an arrow block in the block's own frame: the head points to +x, y runs to the
// left, the tail lies on x = 0 and the insertion point is the origin. Units are metres. The
// polyline closes from the last vertex back to the first.
std::optional<std::vector<ZcGePoint2d>> ArrowOutline(std::string_view blockName);

// The names of every arrow block, in the order of the outline table.
std::span<const std::string_view> ArrowBlockNames();
