/*
 * Runs command lines against a drawing and collects what they report. The public functions differ
 * mainly in the LinesMode they give RunLines, whose loop prompts, takes a line, echoes it and lets
 * RunLine act on it. Commands and dialogs take their further lines from the same cursor, through
 * the ScriptSession. The cursor's error carries a failure back to the loop, which ends the run or,
 * in a person's session, prints the error and clears it.
 */
#include "platform/script/script_runner.h"

#include "platform/db/database.h"
#include "platform/dxf/dxf_writer.h"
#include "platform/ed/editor.h"
#include "platform/host/command_host.h"
#include "platform/host/host_scope.h"
#include "platform/script/dialog_view.h"
#include "platform/script/script_language.h"
#include "platform/script/script_values.h"
#include "platform/script/scripted_dialog_driver.h"
#include "platform/script/scripted_input_source.h"
#include "platform/sys/plugin_module.h"
#include "platform/ed/host_texts.h"

namespace {

// The script's input and dialogs, with the caller's command host or one of its own, made the
// host's for as long as it lives.
class ScriptSession {
public:
    ScriptSession(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript, Misfit onMisfit,
                  const ScriptWatch& watch, CommandHost* commands, CommandErrorListener onCommandError)
        : source_(cursor, onMisfit, watch.prompted),
          driver_(cursor, transcript, onMisfit, watch.dialogShown),
          commands_(commands ? *commands : own_),
          scope_({database, source_, transcript, driver_, commands_, std::move(onCommandError)})
    {
    }
    CommandHost& Commands() { return commands_; }

private:
    // Members are built in this order and destroyed in reverse. commands_ may refer to own_ and so
    // must follow it; scope_ is handed the others and must stay last, so that it ends before they
    // do.
    ScriptedInputSource source_;
    ScriptedDialogDriver driver_;
    CommandHost own_;
    CommandHost& commands_;
    HostScope scope_;
};

// How the lines are run: a script's or a person's.
struct LinesMode {
    bool stopOnMisfit = true;
    OnCommandError onCommandError = OnCommandError::kKeepGoing;
    SessionFile* file = nullptr;  // a person's session saves to it
    ScriptWatch watch;
    CommandHost* commands = nullptr;  // none: the run's own
};

// "save FILE", or in a person's session a plain "save" to the session's file.
void Save(ZcDbDatabase& database, ScriptCursor& cursor, const ScriptLine& line, Transcript& transcript,
          SessionFile* file)
{
    // The search starts right after the four letters of "save", and everything from the first
    // non-blank on is the path, so file names may contain blanks. A bare "save" finds nothing and
    // uses the session's file, if there is one.
    const std::size_t name = line.text.find_first_not_of(' ', 4);
    const std::string path = name != std::string::npos ? line.text.substr(name) : file ? file->path : "";
    if (path.empty()) {
        cursor.Fail("line " + std::to_string(line.number) + ": save needs a file name: save FILE");
        return;
    }
    if (const Error error = writeDxfFile(database, path); error.failed()) {
        cursor.Fail("line " + std::to_string(line.number) + ": " + error.text());
        return;
    }
    transcript.Write(HostTextOf(HostText::kSaved) + path);
    // Reached only once the drawing is written, so a failed save leaves the session's path alone.
    // After a good one, a plain "save" goes to the new file.
    if (file) {
        file->path = path;
        if (file->saved)
            file->saved();
    }
}

void RunLine(ZcDbDatabase& database, ScriptCursor& cursor, const ScriptLine& line, Transcript& transcript,
             CommandHost& commands, const LinesMode& mode)
{
    // With no command waiting these have nothing to end or cancel; passed on, they would be looked
    // up as command names.
    if (line.text == "enter" || line.text == "esc")
        return;
    if (line.text == "help") {
        transcript.Write(HelpText(commands.CommandNames()));
        return;
    }
    // words[0] relies on the cursor never handing out a blank line.
    const std::vector<std::string> words = SplitWords(line.text);
    // Without a session file, a bare "save" is left to the command host like any other name.
    if (words[0] == "save" && (words.size() > 1 || mode.file)) {
        Save(database, cursor, line, transcript, mode.file);
        return;
    }
    // The watcher hears of a command before it runs, and not at all of an unknown one.
    if (commands.LookUp(words[0]) != CommandHost::Kind::kUnknown && mode.watch.commandStarted)
        mode.watch.commandStarted(words[0]);
    // Only an unknown name is a misfit here; errors within a command arrive through the listener
    // set in RunLines.
    if (commands.Run(line.text) == CommandHost::Outcome::kUnknown)
        cursor.Reject(line, "the prompt \"Command\"", "unknown command \"" + line.text + "\"");
}

// The error a command reported, on one line with the script line it came on.
std::string CommandErrorText(const ScriptCursor& cursor, std::string_view text)
{
    const auto start = text.find_first_not_of(" \n\r");
    const auto end = text.find_last_not_of(" \n\r");
    const std::string_view trimmed = start == std::string_view::npos ? "" : text.substr(start, end - start + 1);
    return "line " + std::to_string(cursor.LineNumber()) + ": " + std::string(trimmed);
}

// Loads the plug-ins in order; none when one fails.
Expected<std::vector<std::unique_ptr<PluginModule>>> LoadPlugins(const std::vector<std::string>& files)
{
    std::vector<std::unique_ptr<PluginModule>> modules;
    for (const std::string& file : files) {
        Expected<std::unique_ptr<PluginModule>> loaded = PluginModule::Load(file);
        // Returning here also destroys the modules loaded so far, along with the vector.
        if (!loaded.ok())
            return loaded.error();
        modules.push_back(std::move(*loaded));
    }
    return modules;
}

// A script stops at its first misfit; a person's session prints each one and goes on.
std::vector<std::string> RunLines(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript,
                                  const LinesMode& mode)
{
    std::vector<std::string> commandErrors;
    // The listener holds references to commandErrors and the cursor, so both must outlive the
    // session; commandErrors is declared before it for that.
    ScriptSession session(database, cursor, transcript, mode.stopOnMisfit ? Misfit::kStopRun : Misfit::kAskAgain,
                          mode.watch, mode.commands, [&](std::string_view text) {
                              commandErrors.push_back(CommandErrorText(cursor, text));
                              // Failing the cursor also cuts off the running command: its next
                              // request for a line gets nothing.
                              if (mode.onCommandError == OnCommandError::kStop)
                                  cursor.Fail(commandErrors.back());
                          });
    while (true) {
        transcript.Write(HostTextOf(HostText::kCommandPrompt));
        const std::optional<ScriptLine> line = cursor.Take();
        // In a session this means the end of the input, as errors are cleared below; in a script
        // it ends the run just as well.
        if (!line)
            break;
        transcript.Answer(line->text);
        RunLine(database, cursor, *line, transcript, session.Commands(), mode);
        // The failure may come from a prompt or dialog deep inside the command, so it is looked
        // for only after RunLine returns.
        if (cursor.Failed() && mode.stopOnMisfit)
            break;
        if (cursor.Failed()) {
            transcript.Write("\n" + cursor.Error());
            // Without this the next Take would give nothing and end the session.
            cursor.ClearError();
        }
    }
    transcript.Finish();
    return commandErrors;
}

}  // namespace

CommandLinesRun RunCommandLines(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript,
                                OnCommandError onCommandError, const ScriptWatch& watch)
{
    // No command host is passed, so the run uses one of its own that ends with it.
    std::vector<std::string> commandErrors =
        RunLines(database, cursor, transcript, {true, onCommandError, nullptr, watch});
    // An error that stopped the run under kStop can appear in both parts of the result.
    return {cursor.Failed() ? Error(cursor.Error()) : Error(), std::move(commandErrors)};
}

void RunSession(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript, SessionFile& file)
{
    ScriptWatch watch;
    // A person sees each dialog as text when it is shown, since its controls can only be addressed
    // by the ids printed there.
    watch.dialogShown = [&transcript](const CDialog& dialog) { transcript.Write(DialogAsText(dialog)); };
    RunLines(database, cursor, transcript, {false, OnCommandError::kKeepGoing, &file, watch});
}

ScriptRun RunScript(ZcDbDatabase& database, std::string_view script, const ScriptOptions& options)
{
    // The drawing is the working database while the plug-ins load; the previous one is put back
    // before the result is tested, so a failed load restores it too.
    ZcDbDatabase* previous = zcdbWorkingDatabase();
    zcdbSetWorkingDatabase(&database);
    // Holds the modules until the function returns, so their code stays loaded during the whole
    // run.
    const auto plugins = LoadPlugins(options.plugins);
    zcdbSetWorkingDatabase(previous);
    if (!plugins.ok())
        return {plugins.error(), {}};
    ScriptCursor cursor(script);
    StringTranscript transcript;
    // In-process runs keep going: their callers read the command window.
    RunLines(database, cursor, transcript, {true, OnCommandError::kKeepGoing, nullptr, options.watch, options.commands});
    // The list of command errors from RunLines is dropped; the error here is the cursor's, such as
    // a misfit or a failed save.
    return {cursor.Failed() ? Error(cursor.Error()) : Error(), transcript.Text()};
}
