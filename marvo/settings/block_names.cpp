/*
 * Checks text for characters barred from block names and counts its UTF-8 characters.
 */
#include "marvo/settings/block_names.h"

#include <algorithm>

namespace {

constexpr std::string_view kCharactersNotInBlockNames = "<>/\\\":;?*|,=`";

bool IsControlCharacter(char c)
{
    // Without the cast, bytes from 0x80 up could be negative and pass as control characters.
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F;
}

bool IsContinuationByte(char c)
{
    // UTF-8 continuation bytes have the top bits 10, so C5 BC counts as one character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string CharacterNotInBlockNames(std::string_view text)
{
    const auto found = std::ranges::find_if(text, [](char c) {
        return IsControlCharacter(c) || kCharactersNotInBlockNames.find(c) != std::string_view::npos;
    });
    return found == text.end() ? std::string() : std::string(1, *found);
}

std::size_t CharacterCount(std::string_view text)
{
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char c) { return !IsContinuationByte(c); }));
}
