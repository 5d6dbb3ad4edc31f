#pragma once

#include <string>
#include <string_view>

// The contents of a multiline text that shows the plain text as typed: backslashes and braces
// escaped, which would otherwise be formatting, and line breaks made paragraph breaks.
std::string MTextContents(std::string_view plain);
