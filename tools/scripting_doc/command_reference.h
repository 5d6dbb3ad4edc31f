#pragma once

#include <string>
#include <vector>

#include "platform/script/dialog_view.h"

// What one command of an example met: its prompts and the dialogs it showed.
struct CommandReference {
    struct Prompt {
        std::string text;      // without line breaks and the closing colon
        std::string accepts;   // "expected a point x,y[,z], enter or esc"
    };
    struct Dialog {
        int id = 0;
        std::string caption;
        std::vector<ControlView> controls;  // as the dialog opened
    };

    std::string command;
    std::vector<Prompt> prompts;  // each once, in the order first asked
    std::vector<Dialog> dialogs;  // each once, as first shown
};

// An example run: what its commands met, and why it stopped early (empty when it ran through).
struct ExampleRun {
    std::vector<CommandReference> commands;
    std::string error;
};

// Runs an example script with the plug-in on a drawing (empty: a new one), the way
// "marvo run" does, and records what each command met.
ExampleRun RunExample(const std::string& script, const std::string& plugin, const std::string& drawing);

// The reference as Markdown: per command its prompts and each dialog's controls and rows.
std::string ReferenceMarkdown(const ExampleRun& run);
