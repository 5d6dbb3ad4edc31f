/*
 * Reads one line at a time, through readline on a terminal and through getline otherwise; the
 * choice is made once, at construction. An empty line comes back as an empty string, and only the
 * end of the input gives nullopt.
 */
#include "hosts/marvo/typed_lines.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include <readline/history.h>
#include <readline/readline.h>

TypedLines::TypedLines() : interactive_(isatty(STDIN_FILENO) != 0) {}

std::optional<std::string> TypedLines::Read(const std::string& shownPrompt)
{
    if (!interactive_) {
        std::string line;
        if (!std::getline(std::cin, line))
            return std::nullopt;
        return line;
    }
    // The prompt is on the screen already; readline needs it to redraw the line while editing.
    rl_already_prompted = 1;
    // readline allocates the line with malloc, so it is released with free.
    const std::unique_ptr<char, decltype(&std::free)> typed(readline(shownPrompt.c_str()), &std::free);
    if (!typed)
        return std::nullopt;
    std::string line(typed.get());
    if (line.find_first_not_of(" \t") != std::string::npos)
        add_history(typed.get());
    return line;
}
