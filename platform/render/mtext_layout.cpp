/*
 * Breaks paragraphs into lines, then places each line relative to the text's location. Wrap and
 * the placement both measure with the same font, height and width factor, so the widths that
 * decide the breaks are also those that align the lines.
 */
#include "platform/render/mtext_layout.h"

#include "platform/db/text_measure.h"

namespace {

double Width(const MTextFormat& format, std::u32string_view text)
{
    return MeasureLine(format.fontName, text, format.height, format.widthFactor).width;
}

// Splits a paragraph at spaces so that no line passes the wrapping width, unless one word does.
std::vector<std::u32string> Wrap(const std::u32string& paragraph, const MTextFormat& format)
{
    if (format.wrapWidth <= 0) return {paragraph};
    std::vector<std::u32string> lines;
    std::u32string line;
    size_t pos = 0;
    // The test includes the end position, so an empty paragraph still yields one empty line and
    // keeps its height in the block.
    while (pos <= paragraph.size()) {
        const size_t space = std::min(paragraph.find(U' ', pos), paragraph.size());
        const std::u32string word = paragraph.substr(pos, space - pos);
        const std::u32string longer = line.empty() ? word : line + U' ' + word;
        // A word is never split: one that is too wide gets a line to itself.
        if (!line.empty() && Width(format, longer) > format.wrapWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        pos = space + 1;
    }
    lines.push_back(line);
    return lines;
}

}  // namespace

std::vector<MTextLine> LayoutMText(const std::vector<std::u32string>& paragraphs,
                                   const MTextFormat& format)
{
    std::vector<MTextLine> lines;
    for (const auto& paragraph : paragraphs)
        for (auto& text : Wrap(paragraph, format)) lines.push_back({std::move(text)});
    const double spacing = 5.0 / 3.0 * format.height * format.lineSpacingFactor;
    const double blockHeight = format.height + spacing * static_cast<double>(lines.size() - 1);
    const int row = (format.attachment - 1) / 3, column = (format.attachment - 1) % 3;
    // Height 3 and factor 1 give a spacing of 5, so two lines make a block of 8. Their baselines
    // are -3 and -8 for the top row, 1 and -4 for the middle, 5 and 0 for the bottom.
    const double firstBaseline = -format.height + blockHeight * row / 2.0;
    for (size_t i = 0; i < lines.size(); ++i) {
        MTextLine& line = lines[i];
        const LineMeasure m =
            MeasureLine(format.fontName, line.text, format.height, format.widthFactor);
        line.width = m.width;
        line.bottom = m.bottom;
        line.top = m.top;
        line.x = -m.width * column / 2.0;
        line.baseline = firstBaseline - spacing * static_cast<double>(i);
    }
    return lines;
}
