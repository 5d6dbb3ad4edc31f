#pragma once

#include <string_view>

// True when the text matches one of the comma-separated patterns, without regard to ASCII
// case: * any run of characters, ? one character, # a digit, @ a letter, . neither, a leading
// ~ negates the pattern, ` takes the next character literally.
bool WildcardMatch(std::string_view text, std::string_view patternList);
