/*
 * Converts between the text of a script line and the values it stands for. Nothing here reports an
 * error: a selection that does not fit comes back as no value, and the caller words the complaint.
 */
#include "platform/script/script_values.h"

std::string MultiLineFromScript(std::string_view typed)
{
    std::string text;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // A backslash that ends the text sees '\0' here and is kept as it is, as is one before
        // another letter: a\tb stays four characters.
        const char next = i + 1 < typed.size() ? typed[i + 1] : '\0';
        if (typed[i] == '\\' && (next == 'n' || next == '\\')) {
            text += next == 'n' ? '\n' : '\\';
            // Stepping over the second character keeps it from starting an escape of its own: \\n
            // gives a backslash and the letter n, not a line break.
            ++i;
        } else {
            text += typed[i];
        }
    }
    return text;
}

std::string MultiLineToScript(std::string_view text)
{
    std::string typed;
    for (const char c : text) {
        // Carriage returns are dropped, so a "\r\n" pair shows as one \n.
        if (c == '\n')
            typed += "\\n";
        else if (c == '\\')
            typed += "\\\\";
        else if (c != '\r')
            typed += c;
    }
    return typed;
}

namespace {

std::optional<std::vector<ZcGePoint3d>> ParsePoints(const std::vector<std::string>& words, std::size_t first)
{
    std::vector<ZcGePoint3d> points;
    for (std::size_t i = first; i < words.size(); ++i) {
        const std::optional<ZcGePoint3d> point = ParsePoint(words[i]);
        if (!point)
            return std::nullopt;
        points.push_back(*point);
    }
    return points;
}

}  // namespace

std::optional<SelectionAnswer> ParseSelection(const std::vector<std::string>& words)
{
    using Mode = SelectionAnswer::Mode;
    if (words.empty())
        return std::nullopt;
    const std::string& mode = words[0];
    // With further words after it, "all" or "last" falls through to the end and gives no value.
    if ((mode == "all" || mode == "last") && words.size() == 1)
        return SelectionAnswer{mode == "all" ? Mode::All : Mode::Last, {}};
    const std::optional<std::vector<ZcGePoint3d>> points = ParsePoints(words, 1);
    if (!points)
        return std::nullopt;
    if ((mode == "window" || mode == "crossing") && points->size() == 2)
        return SelectionAnswer{mode == "window" ? Mode::Window : Mode::Crossing, *points};
    if (mode == "points" && !points->empty())
        return SelectionAnswer{Mode::Points, *points};
    return std::nullopt;
}
