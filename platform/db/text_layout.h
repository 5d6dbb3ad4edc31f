#pragma once

#include <array>
#include <string>

#include "platform/ge/point3d.h"

// Where the glyphs of a text lie: the corners of a rectangle turned with the text (lower left,
// lower right, upper right, upper left), in the coordinates of the text's position.
using TextBox = std::array<ZcGePoint3d, 4>;

// A multiline text as laid out: paragraphs broken into lines at spaces to fit a width > 0 (a word
// longer than the width stands alone), baselines 5/3 of the height apart, each line placed in the
// column (the width, or the widest line) and the block of lines placed at the location by the
// attachment point 1..9 (top/middle/bottom by left/centre/right). The box spans the glyphs of the
// lines that show any; it shrinks to the location when none does.
struct MTextFrame {
    std::string contents;
    std::string fontName;
    ZcGePoint3d location;
    double height = 1.0;
    double width = 0.0;
    double rotation = 0.0;
    int attachment = 1;
};

TextBox MTextBox(const MTextFrame& text);

// A single line of text: left-aligned on its baseline at the position, or placed at the alignment
// point by the horizontal mode (centre, right, middle) and vertical mode (bottom = the font's
// descender, middle, top = the height); aligned and fit texts run from the position to the
// alignment point.
struct TextFrame {
    std::string contents;
    std::string fontName;
    ZcGePoint3d position, alignmentPoint;
    double height = 1.0;
    double rotation = 0.0;
    double widthFactor = 1.0;
    int horizontalMode = 0;
    int verticalMode = 0;
};

TextBox TextLineBox(const TextFrame& text);
