#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ed/input_source.h"
#include "platform/ge/point3d.h"

// The values a script line writes, read strictly: the whole text must be the value.
std::optional<double> ParseNumber(std::string_view text);
// "x,y" or "x,y,z".
std::optional<ZcGePoint3d> ParsePoint(std::string_view text);
// A script line holds one line of text: in a multi-line control's text "\n" stands for a line
// break and "\\" for a backslash. The two directions, as typed and as shown.
std::string MultiLineFromScript(std::string_view typed);
std::string MultiLineToScript(std::string_view text);
// The words of a line, split at blanks.
std::vector<std::string> SplitWords(std::string_view text);
// "window|crossing x,y x,y", "all", "last", "points x,y …" (the words after "select").
std::optional<SelectionAnswer> ParseSelection(const std::vector<std::string>& words);
