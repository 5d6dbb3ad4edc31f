#pragma once

#include <string>
#include <string_view>

// Texts are measured from the glyphs of their style's font file (found by ResolveFontFile).
//
// The height rule, the one place it is decided: a text's height is the cap height of its font,
// the height of a capital 'H' above the baseline. Glyphs are scaled by height / capHeight, with
// capHeight in font units read from the outline of 'H' (from the font's OS/2 table when it has no
// 'H'), so an "H" of height 2.5 stands exactly 2.5 tall. Accents and descenders reach beyond it.
// A line's width is the sum of its glyph advances (no kerning) times the width factor. Without
// any font file, every character is estimated 0.8 height wide, the ink from the baseline to the
// height.
struct LineMeasure {
    double width = 0.0;    // advance width
    double bottom = 0.0;   // lowest ink, relative to the baseline (negative below it)
    double top = 0.0;      // highest ink above the baseline; 0 when the line shows no ink
    double descent = 0.0;  // the font's descender depth below the baseline, positive
};

LineMeasure MeasureLine(const std::string& fontName, std::u32string_view text, double height,
                        double widthFactor = 1.0);
