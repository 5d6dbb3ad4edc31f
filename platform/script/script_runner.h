#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/script_cursor.h"

class ZcDbDatabase;
class Transcript;

// The outcome of a script run.
struct ScriptRun {
    bool completed = false;  // the script ran to its end
    std::string error;       // one line naming what stopped it; empty when completed
    std::string transcript;  // the command window of the run
};

struct ScriptOptions {
    // Plug-in libraries loaded (and unloaded at the end) with the drawing already current.
    std::vector<std::string> plugins;
};

// Runs a script against a drawing, which is the working drawing for the run. Every line at the
// command prompt is a command name, "save FILE" (writes the drawing as DXF), "enter" or "esc".
ScriptRun RunScript(ZcDbDatabase& database, std::string_view script, const ScriptOptions& options = {});

// The same with the lines and the command window given: a script stops at its first error
// (returned); a person's session (stopOnError false) prints each error and goes on. Plug-ins
// must be loaded by the caller.
std::string RunCommandLines(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript,
                            bool stopOnError = true);
