#pragma once

#include <optional>
#include <string_view>

// The angle atan(a / b) against the axis of a slant written "a:b", each number read as the C
// library's atof reads it (leading blanks skipped, no number is 0). No angle when the text has
// no colon after its first character. Zero or non-finite angles are the caller's concern.
std::optional<double> ReadIslandSlant(std::string_view text);
