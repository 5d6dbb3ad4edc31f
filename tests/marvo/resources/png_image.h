#pragma once

#include <string>

#include "platform/render/cairo_handles.h"
#include "platform/sys/resources.h"

// A PNG file's contents decoded; a surface in an error state when they are not a PNG.
CairoSurface DecodePng(const std::string& png);

struct Shades {
    double white = 0.0, black = 0.0;  // shares of the pixels
};

// Pictures are black on white; anti-aliased edges are neither.
Shades ShadesOf(cairo_surface_t* image);

// The shades of a resource's picture, after checking that it is there, says it has the given
// size and is a PNG of that size. A failed check fails the running test and gives no shades.
Shades CheckedShades(const ImageResource* picture, int width, int height);
