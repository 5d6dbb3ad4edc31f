#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/script_cursor.h"
#include "platform/sys/error.h"

class CDialog;
class CommandHost;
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
    std::vector<std::string> plugins = {};
    ScriptWatch watch = {};  // what the run meets
    // The command host the lines go through (a studio document's, whose undo follows them);
    // none: one of the run's own.
    CommandHost* commands = nullptr;
};

// Runs a script against a drawing, which is the working drawing for the run. Every line at the
// command prompt is a command line (a command name; UNDO n), "save FILE" (writes the drawing as
// DXF), "help" (lists the commands and the kinds of line), "enter" or "esc".
ScriptRun RunScript(ZcDbDatabase& database, std::string_view script, const ScriptOptions& options = {});

// What a script run does when a command reports an error on the command line.
enum class OnCommandError { kStop, kKeepGoing };

// The outcome of command lines run as a script.
struct CommandLinesRun {
    Error error;                             // what stopped the run
    std::vector<std::string> commandErrors;  // "line 7: Error selecting the entity!", in order
};

// The same with the lines and the command window given: a script stops at its first misfit,
// and at the first error a command reports unless told to keep going. Plug-ins must be loaded
// by the caller.
CommandLinesRun RunCommandLines(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript,
                                OnCommandError onCommandError = OnCommandError::kStop,
                                const ScriptWatch& watch = {});

// Where a person's session saves: a plain "save" writes to path, and "save FILE" makes FILE the
// path; saved hears of each save.
struct SessionFile {
    std::string path;
    std::function<void()> saved;
};
// A person's session: each error is printed and the session goes on; each dialog is written out
// as text when it shows.
void RunSession(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript, SessionFile& file);
