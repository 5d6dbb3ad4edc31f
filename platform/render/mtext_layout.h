#pragma once

#include <string>
#include <vector>

// One line of a multiline text, placed in the text's own space: x along the text from its
// location, y up, in drawing units.
struct MTextLine {
    std::u32string text;
    double x = 0.0, baseline = 0.0;
    double width = 0.0, bottom = 0.0, top = 0.0;
};

struct MTextFormat {
    std::string fontName;
    double height = 1.0;
    double widthFactor = 1.0;
    double wrapWidth = 0.0;  // 0: lines break only where the text breaks them
    double lineSpacingFactor = 1.0;
    int attachment = 1;  // 1..9: top, middle, bottom rows of left, centre, right
};

// Breaks the paragraphs into lines (at spaces, when a line would grow wider than the wrapping
// width) and places them by the attachment point: the top of the first line's capitals, the
// middle, or the base line of the last line; each line left, centred or right on the location.
// Lines follow each other at 5/3 of the height times the spacing factor.
std::vector<MTextLine> LayoutMText(const std::vector<std::u32string>& paragraphs,
                                   const MTextFormat& format);
