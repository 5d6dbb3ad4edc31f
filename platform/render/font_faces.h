#pragma once

#include <cairo.h>

#include <string>

// The cairo face of a text style's font, found as text measurement finds it, and the em size
// that gives a text of height 1 under the same height rule, so pictures and extents agree.
struct GlyphFont {
    cairo_font_face_t* face = nullptr;  // null when no font file exists at all
    double emPerHeight = 1.0;
};

// Faces stay open for the life of the process, one per font name.
GlyphFont FontForStyle(const std::string& fontName);
