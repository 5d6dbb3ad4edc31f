/*
 * Checks, cleans and measures block names held as UTF-8. One set of character tests serves both
 * the search for a forbidden character and its replacement, so the two cannot disagree. Counting
 * and cutting go by lead bytes, so a character of several bytes counts once and is not split.
 */
#include "platform/db/block_names.h"

#include <algorithm>

namespace {

constexpr std::string_view kCharactersNotInBlockNames = "<>/\\\":;?*|,=`";

bool IsControlCharacter(char c)
{
    // Where char is signed, bytes from 0x80 up are negative and would pass as control characters
    // without the cast.
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F;
}

bool IsNotInBlockNames(char c)
{
    return IsControlCharacter(c) || kCharactersNotInBlockNames.find(c) != std::string_view::npos;
}

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Every character that matters here is a single byte.
std::string FirstCharacterWhere(std::string_view text, bool (*matches)(char))
{
    const auto found = std::ranges::find_if(text, matches);
    return found == text.end() ? std::string() : std::string(1, *found);
}

}  // namespace

std::string CharacterNotInBlockNames(std::string_view text)
{
    return FirstCharacterWhere(text, IsNotInBlockNames);
}

std::string ControlCharacterIn(std::string_view text)
{
    return FirstCharacterWhere(text, IsControlCharacter);
}

std::string WithBlockNameCharacters(std::string_view text)
{
    std::string name(text);
    // Swaps one byte for one byte, so the length stays the same, and "_" itself passes the test.
    std::ranges::replace_if(name, IsNotInBlockNames, '_');
    return name;
}

std::size_t CharacterCount(std::string_view text)
{
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char c) { return !IsContinuationByte(c); }));
}

std::string FirstCharacters(std::string_view text, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size(); ++end) {
        // Stops at the lead byte of the first character too many. For "aéb" and a count of 2 that
        // is "b" at byte 3, giving "aé"; a shorter text is returned whole.
        if (!IsContinuationByte(text[end]) && characters++ == count)
            break;
    }
    return std::string(text.substr(0, end));
}
