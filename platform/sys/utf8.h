#pragma once

#include <string>

// Appends the UTF-8 form of a code point.
void appendUtf8(std::string& out, char32_t cp);
