#pragma once

#include <cstdint>

// A colour as red, green and blue intensities.
struct ZcCmRgb {
    std::uint8_t red = 0, green = 0, blue = 0;

    bool operator==(const ZcCmRgb&) const = default;
};

// The colour of an index of the standard 256-colour table: 1-9 the named colours, 10-249 24 hues
// in 15 degree steps, each in five shades with a paler variant, 250-255 greys. Index 0 (ByBlock)
// reads as black.
ZcCmRgb PaletteRgb(std::uint8_t colorIndex);

// The index 1..254 whose colour is nearest (sum of the channel differences); the lower index wins
// a tie. 0 (ByBlock) and 255 are never returned.
std::uint8_t NearestPaletteIndex(ZcCmRgb color);
