#pragma once

#include <string_view>

// The text height typed or chosen in the size list: the decimal digits it begins with, after
// any blanks. 0 when it begins with anything else or the number does not fit an int.
int TextSizeOf(std::string_view sizeText);
