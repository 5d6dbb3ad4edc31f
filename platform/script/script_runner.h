#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/script_cursor.h"
#include "platform/sys/error.h"

class ZcDbDatabase;
class Transcript;

// The outcome of a script run.
struct ScriptRun {
    Error error;             // what stopped it
    std::string transcript;  // the command window of the run

    bool completed() const { return !error.failed(); }  // the script ran to its end
};

struct ScriptOptions {
    // Plug-in libraries loaded (and unloaded at the end) with the drawing already current.
    std::vector<std::string> plugins;
};

// Runs a script against a drawing, which is the working drawing for the run. Every line at the
// command prompt is a command name, "save FILE" (writes the drawing as DXF), "enter" or "esc".
ScriptRun RunScript(ZcDbDatabase& database, std::string_view script, const ScriptOptions& options = {});

// The same with the lines and the command window given: a script stops at its first error.
// Plug-ins must be loaded by the caller.
Error RunCommandLines(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript);
// A person's session: each error is printed and the session goes on.
void RunSession(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript);
