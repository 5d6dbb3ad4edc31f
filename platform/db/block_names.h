#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The longest block name, in characters, that other programs read.
inline constexpr std::size_t kMaxBlockNameLength = 255;

// The first character of the text that a block name cannot hold (a control character, or one of
// < > / \ " : ; ? * | , = `), as UTF-8; empty when there is none.
std::string CharacterNotInBlockNames(std::string_view text);

// The first control character of the text; empty when there is none.
std::string ControlCharacterIn(std::string_view text);

// The text with each character a block name cannot hold replaced by "_".
std::string WithBlockNameCharacters(std::string_view text);

// The number of characters of a UTF-8 text.
std::size_t CharacterCount(std::string_view text);

// The first count characters of a UTF-8 text.
std::string FirstCharacters(std::string_view text, std::size_t count);
