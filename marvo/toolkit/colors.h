#pragma once

#include <cstdint>

#include "platform/db/color.h"

// The palette colour (index 1 to 254) nearest an RGB value given as red in bits 0-7, green in
// 8-15 and blue in 16-23: the smallest sum of channel differences, the lower index on a tie.
ZcCmColor NearestColorIndex(std::uint32_t rgb);

// The true colour of an RGB value packed the same way, carrying its nearest palette index for
// readers that know no true colours.
ZcCmColor TrueColor(std::uint32_t rgb);
