#pragma once

#include <string>
#include <string_view>

// The character Unicode's simple case folding gives for c (Ł and ł both give ł, Σ σ ς give σ),
// for the Latin, Greek and Cyrillic letters; any other character is its own folding.
char32_t SimpleCaseFold(char32_t c);

// The UTF-8 text with each character replaced by its simple case folding. Bytes that are no
// well-formed UTF-8 are kept as they are, so no two such texts fold alike by accident.
std::string CaseFolded(std::string_view utf8);
