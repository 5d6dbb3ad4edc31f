#pragma once

#include <string_view>

// True when the text matches one of the comma-separated patterns, without regard to letter
// case (Polish letters included: "krawędź" matches "KRAWĘDŹ"): * any run of characters, ? one
// character, # a digit, @ a letter, . neither, a leading ~ negates the pattern, ` takes the
// next character literally. Texts are UTF-8; a character beyond ASCII counts as a letter.
bool WildcardMatch(std::string_view text, std::string_view patternList);
