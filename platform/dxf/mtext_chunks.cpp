/*
 * Finds where multiline text can be cut into chunks by stepping over whole units, each a character
 * or a code.
 */
#include "platform/dxf/mtext_chunks.h"

namespace {

std::size_t utf8Length(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

// The bytes of the character or code starting at i.
std::size_t unitLength(std::string_view text, std::size_t i)
{
    const char c = text[i];
    if (c != '\\' && c != '^')
        return utf8Length(c);
    if (i + 1 >= text.size())
        return 1;
    const std::string_view code = text.substr(i + 1, 2);
    if (c == '\\' && (code == "U+" || code == "u+"))
        return 7;
    if (c == '\\' && (code == "M+" || code == "m+"))
        return 8;
    return 1 + utf8Length(text[i + 1]);
}

}  // namespace

std::size_t mtextChunkLength(std::string_view contents)
{
    if (contents.size() <= kMTextChunkSize)
        return contents.size();
    // A unit has at most 8 bytes, so a cut falls at 243 or later and callers always advance. With
    // "\P" starting at 249, 249 + 2 exceeds 250 and the chunk ends at 249.
    std::size_t length = 0;
    while (length + unitLength(contents, length) <= kMTextChunkSize)
        length += unitLength(contents, length);
    return length;
}
