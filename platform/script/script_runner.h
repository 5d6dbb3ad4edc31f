#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/script_cursor.h"
#include "platform/sys/error.h"

class CDialog;
class ZcDbDatabase;
class Transcript;
struct InputRequest;

// The outcome of a script run.
struct ScriptRun {
    Error error;             // what stopped it
    std::string transcript;  // the command window of the run

    bool completed() const { return !error.failed(); }  // the script ran to its end
};

// Who is told what a run meets, as it meets it: each command started (its name as the line gave
// it), each prompt asked, and each dialog as it shows (when it opens, and again when it comes
// back after prompts). Any may be empty.
struct ScriptWatch {
    std::function<void(const std::string&)> commandStarted;
    std::function<void(const InputRequest&)> prompted;
    std::function<void(const CDialog&)> dialogShown;
};

struct ScriptOptions {
    // Plug-in libraries loaded (and unloaded at the end) with the drawing already current.
    std::vector<std::string> plugins;
    ScriptWatch watch;  // what the run meets
};

// Runs a script against a drawing, which is the working drawing for the run. Every line at the
// command prompt is a command name, "save FILE" (writes the drawing as DXF), "help" (lists the
// commands and the kinds of line), "enter" or "esc".
ScriptRun RunScript(ZcDbDatabase& database, std::string_view script, const ScriptOptions& options = {});

// The same with the lines and the command window given: a script stops at its first error.
// Plug-ins must be loaded by the caller.
Error RunCommandLines(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript,
                      const ScriptWatch& watch = {});
// A person's session: each error is printed and the session goes on; each dialog is written out
// as text when it shows.
void RunSession(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript);
