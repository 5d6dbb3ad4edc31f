#pragma once

#include <optional>
#include <string>

// The lines a person types at the shell's prompts: with line editing and history when standard
// input is a terminal, read plainly from a pipe or a file.
class TypedLines {
public:
    TypedLines();
    bool Interactive() const { return interactive_; }
    // The next line after a prompt already shown on the current line; none at the end of the
    // input (Ctrl-D on a terminal).
    std::optional<std::string> Read(const std::string& shownPrompt);

private:
    bool interactive_;
};
