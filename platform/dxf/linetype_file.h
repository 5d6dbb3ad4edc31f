#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One linetype of a linetype file: "*NAME,description" then "A,dash,dash,…" (a positive length
// is a dash, a negative one a gap, 0 a dot).
struct LinetypeDefinition {
    std::string name;
    std::string description;
    std::vector<double> dashes;
};

// Every linetype of a linetype file's text, in file order; the linetype named first wins when a
// name repeats. None when a line cannot be read; line then holds its number.
std::optional<std::vector<LinetypeDefinition>> ParseLinetypeFile(std::string_view text, int& line);
