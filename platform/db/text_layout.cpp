/*
 * Computes the four corners of the rectangle that a text's glyphs occupy. Both entry points
 * measure lines with MeasureLine, collect the inked parts in a FrameBox whose origin is the
 * insertion point and whose x axis is the baseline, and let Place turn that box into drawing
 * coordinates. MTextBox first breaks paragraphs into lines with Wrap and stacks them downwards;
 * TextLineBox handles one line and shifts it by its alignment modes.
 */
#include "platform/db/text_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/db/mtext_codes.h"
#include "platform/db/text_measure.h"

namespace {

// Distance between baselines per unit of text height: height 3 puts them 5 apart.
constexpr double kLinePitch = 5.0 / 3.0;

// An axis-aligned box in the text's own frame (x along the baseline).
struct FrameBox {
    double left = 0.0, bottom = 0.0, right = 0.0, top = 0.0;
    bool empty = true;

    void add(double l, double b, double r, double t)
    {
        // The first box replaces the zero defaults instead of being merged with them; otherwise
        // the origin would always lie inside the result.
        left = empty ? l : std::min(left, l);
        bottom = empty ? b : std::min(bottom, b);
        right = empty ? r : std::max(right, r);
        top = empty ? t : std::max(top, t);
        empty = false;
    }
};

// Rotates the corners about the origin and keeps its z. With a rotation of π/2, the frame corner
// (2, 0) lands 2 above the origin. An empty box collapses to four copies of the origin.
TextBox Place(const FrameBox& box, const ZcGePoint3d& origin, double rotation)
{
    const double c = std::cos(rotation), s = std::sin(rotation);
    const auto corner = [&](double x, double y) {
        return ZcGePoint3d(origin.x + x * c - y * s, origin.y + x * s + y * c, origin.z);
    };
    if (box.empty) return {origin, origin, origin, origin};
    return {corner(box.left, box.bottom), corner(box.right, box.bottom),
            corner(box.right, box.top), corner(box.left, box.top)};
}

std::u32string TrimEnd(std::u32string s)
{
    while (!s.empty() && s.back() == U' ') s.pop_back();
    return s;
}

// The paragraph broken at spaces into lines no wider than width (when width > 0).
std::vector<std::u32string> Wrap(const std::u32string& paragraph, const MTextFrame& text)
{
    if (text.width <= 0.0) return {paragraph};
    std::vector<std::u32string> lines;
    std::u32string line;
    size_t pos = 0;
    while (pos < paragraph.size()) {
        const size_t space = paragraph.find(U' ', pos);
        // A word takes its one following space with it, so "a  b" splits into "a ", " " and "b"
        // and inner spaces survive in the line. Trailing spaces are trimmed before measuring, so
        // they never force a break.
        const size_t end = space == std::u32string::npos ? paragraph.size() : space + 1;
        const std::u32string word = paragraph.substr(pos, end - pos);
        const std::u32string candidate = TrimEnd(line + word);
        // The test for an empty line lets a word wider than the column stand alone; without it an
        // empty line would be pushed ahead of that word.
        if (!line.empty() && MeasureLine(text.fontName, candidate, text.height).width > text.width) {
            lines.push_back(TrimEnd(line));
            line.clear();
        }
        line += word;
        pos = end;
    }
    // Pushed even when empty, so an empty paragraph still takes up one line.
    lines.push_back(TrimEnd(line));
    return lines;
}

}  // namespace

TextBox MTextBox(const MTextFrame& text)
{
    std::vector<std::u32string> lines;
    for (const std::u32string& paragraph : MTextParagraphs(text.contents))
        for (std::u32string& line : Wrap(paragraph, text)) lines.push_back(std::move(line));
    std::vector<LineMeasure> measures;
    double widest = 0.0;
    for (const std::u32string& line : lines) {
        measures.push_back(MeasureLine(text.fontName, line, text.height));
        widest = std::max(widest, measures.back().width);
    }
    const double h = text.height, pitch = kLinePitch * h;
    // The first line takes the text height and each further one a pitch: three lines of height 3
    // take 3 + 2 · 5 = 13.
    const double blockHeight = h + pitch * static_cast<double>(lines.size() - 1);
    // Out-of-range attachments are clamped to 1..9, then split into row and column from 0 to 2:
    // attachment 6 gives row 1 and column 2, middle right.
    const int row = (std::clamp(text.attachment, 1, 9) - 1) / 3;
    const int column = (std::clamp(text.attachment, 1, 9) - 1) % 3;
    const double columnWidth = text.width > 0.0 ? text.width : widest;
    // The top edge above the location: 0 for the top row, half the block for the middle, the full
    // block for the bottom. With a block of 13 that is 0, 6.5 or 13.
    const double top = row * blockHeight / 2.0;
    const double left = -column * columnWidth / 2.0;
    FrameBox box;
    for (size_t i = 0; i < measures.size(); ++i) {
        const LineMeasure& m = measures[i];
        // A line without ink adds nothing to the box, but its index still counts, so the lines
        // below keep their place.
        if (m.top <= m.bottom) continue;
        const double baseline = top - h - pitch * static_cast<double>(i);
        const double x = left + column * (columnWidth - m.width) / 2.0;
        box.add(x, baseline + std::min(0.0, m.bottom), x + m.width, baseline + std::max(h, m.top));
    }
    return Place(box, text.location, text.rotation);
}

TextBox TextLineBox(const TextFrame& text)
{
    const LineMeasure m =
        MeasureLine(text.fontName, TextCharacters(text.contents), text.height, text.widthFactor);
    const bool spans = text.horizontalMode == 3 || text.horizontalMode == 5;
    const bool leftOnBase = text.horizontalMode == 0 && text.verticalMode == 0;
    // Left-aligned baseline text and texts spanning two points start at the position; other mode
    // pairs hang on the alignment point.
    const ZcGePoint3d origin = spans || leftOnBase ? text.position : text.alignmentPoint;
    double rotation = text.rotation, width = m.width, x = 0.0, baseline = 0.0;
    // Here the two points decide direction and width, and the given rotation and measured width
    // are set aside.
    if (spans) {
        rotation = std::atan2(text.alignmentPoint.y - text.position.y,
                              text.alignmentPoint.x - text.position.x);
        width = std::hypot(text.alignmentPoint.x - text.position.x,
                           text.alignmentPoint.y - text.position.y);
    } else if (text.horizontalMode == 1 || text.horizontalMode == 4) {
        x = -width / 2.0;
    } else if (text.horizontalMode == 2) {
        x = -width;
    }
    // Moves the baseline relative to the origin. Horizontal mode 4 is tested first and so
    // overrides the vertical mode. For height 2.5, middle lowers the baseline by 1.25 and top by
    // 2.5, while bottom raises it by the descent so that the descender rests on the origin.
    if (text.horizontalMode == 4 || text.verticalMode == 2) baseline = -text.height / 2.0;
    else if (text.verticalMode == 1) baseline = m.descent;
    else if (text.verticalMode == 3) baseline = -text.height;
    FrameBox box;
    if (m.top > m.bottom)
        box.add(x, baseline + std::min(0.0, m.bottom), x + width,
                baseline + std::max(text.height, m.top));
    return Place(box, origin, rotation);
}
