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
// The words of a line, split at blanks.
std::vector<std::string> SplitWords(std::string_view text);
// "window|crossing x,y x,y", "all", "last", "points x,y …" (the words after "select").
std::optional<SelectionAnswer> ParseSelection(const std::vector<std::string>& words);
