#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ed/input_source.h"
#include "platform/ed/typed_answer.h"

// The values a script line writes beside those typed at a prompt (ParseNumber, ParsePoint,
// SplitWords).
// A script line holds one line of text: in a multi-line control's text "\n" stands for a line
// break and "\\" for a backslash. The two directions, as typed and as shown.
std::string MultiLineFromScript(std::string_view typed);
std::string MultiLineToScript(std::string_view text);
// "window|crossing x,y x,y", "all", "last", "points x,y …" (the words after "select").
std::optional<SelectionAnswer> ParseSelection(const std::vector<std::string>& words);
