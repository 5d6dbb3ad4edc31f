#pragma once

#include <span>
#include <string>
#include <vector>

// One kind of script line: how it is written, what it does, and a line of that kind.
struct LineKind {
    const char* syntax;
    const char* meaning;
    const char* example;
};

// Every kind of line the script language has, in the order a reader learns them.
std::span<const LineKind> LineKinds();

// What "help" shows: the commands the command prompt takes, then the line kinds.
std::string HelpText(const std::vector<std::string>& commands);
