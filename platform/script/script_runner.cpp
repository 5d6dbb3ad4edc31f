#include "platform/script/script_runner.h"

#include "platform/db/database.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/editor.h"
#include "platform/dxf/dxf_writer.h"
#include "platform/script/dialog_view.h"
#include "platform/script/script_language.h"
#include "platform/script/script_values.h"
#include "platform/script/scripted_dialog_driver.h"
#include "platform/script/scripted_input_source.h"
#include "platform/sys/plugin_module.h"
#include "platform/ed/host_texts.h"

namespace {

// Makes the drawing, the script and the command window the host's for as long as it lives.
class ScriptSession {
public:
    ScriptSession(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript,
                  ScriptedInputSource::Misfit onMisfit, const ScriptWatch& watch)
        : source_(cursor, onMisfit, watch.prompted),
          driver_(cursor, transcript, watch.dialogShown),
          previousDatabase_(zcdbWorkingDatabase())
    {
        zcdbSetWorkingDatabase(&database);
        ResetEditorState();
        SetInputSource(&source_);
        SetTranscript(&transcript);
        SetDialogDriver(&driver_);
    }
    ~ScriptSession()
    {
        SetDialogDriver(nullptr);
        SetTranscript(nullptr);
        SetInputSource(nullptr);
        zcdbSetWorkingDatabase(previousDatabase_);
    }
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

private:
    ScriptedInputSource source_;
    ScriptedDialogDriver driver_;
    ZcDbDatabase* previousDatabase_;
};

void Save(ZcDbDatabase& database, ScriptCursor& cursor, const ScriptLine& line, Transcript& transcript)
{
    const std::string path = line.text.substr(line.text.find_first_not_of(' ', 4));
    if (const Error error = writeDxfFile(database, path); error.failed()) {
        cursor.Fail("line " + std::to_string(line.number) + ": " + error.text());
        return;
    }
    transcript.Write(HostTextOf(HostText::kSaved) + path);
}

void RunLine(ZcDbDatabase& database, ScriptCursor& cursor, const ScriptLine& line, Transcript& transcript,
             const ScriptWatch& watch)
{
    if (line.text == "enter" || line.text == "esc")
        return;
    if (line.text == "help") {
        transcript.Write(HelpText());
        return;
    }
    const std::vector<std::string> words = SplitWords(line.text);
    if (words[0] == "save" && words.size() > 1) {
        Save(database, cursor, line, transcript);
        return;
    }
    const ZcEdCommand* command = words.size() == 1 ? zcedRegCmds()->lookupCmd(words[0].c_str()) : nullptr;
    if (!command) {
        cursor.Reject(line, "the prompt \"Command\"", "unknown command \"" + words[0] + "\"");
        return;
    }
    if (watch.commandStarted)
        watch.commandStarted(words[0]);
    command->function();
}

// Loads the plug-ins in order; none when one fails.
Expected<std::vector<std::unique_ptr<PluginModule>>> LoadPlugins(const std::vector<std::string>& files)
{
    std::vector<std::unique_ptr<PluginModule>> modules;
    for (const std::string& file : files) {
        Expected<std::unique_ptr<PluginModule>> loaded = PluginModule::Load(file);
        if (!loaded.ok())
            return loaded.error();
        modules.push_back(std::move(*loaded));
    }
    return modules;
}

// A script stops at its first error; a person's session prints each one and goes on.
void RunLines(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript, bool stopOnError,
              const ScriptWatch& watch)
{
    const ScriptSession session(database, cursor, transcript,
                                stopOnError ? ScriptedInputSource::Misfit::kStopRun
                                            : ScriptedInputSource::Misfit::kAskAgain,
                                watch);
    while (true) {
        transcript.Write(HostTextOf(HostText::kCommandPrompt));
        const std::optional<ScriptLine> line = cursor.Take();
        if (!line)
            break;
        transcript.Answer(line->text);
        RunLine(database, cursor, *line, transcript, watch);
        if (cursor.Failed() && stopOnError)
            break;
        if (cursor.Failed()) {
            transcript.Write("\n" + cursor.Error());
            cursor.ClearError();
        }
    }
    transcript.Finish();
}

}  // namespace

Error RunCommandLines(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript,
                      const ScriptWatch& watch)
{
    RunLines(database, cursor, transcript, true, watch);
    return cursor.Failed() ? Error(cursor.Error()) : Error();
}

void RunSession(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript)
{
    ScriptWatch watch;
    watch.dialogShown = [&transcript](const CDialog& dialog) { transcript.Write(DialogAsText(dialog)); };
    RunLines(database, cursor, transcript, false, watch);
}

ScriptRun RunScript(ZcDbDatabase& database, std::string_view script, const ScriptOptions& options)
{
    ZcDbDatabase* previous = zcdbWorkingDatabase();
    zcdbSetWorkingDatabase(&database);
    const auto plugins = LoadPlugins(options.plugins);
    zcdbSetWorkingDatabase(previous);
    if (!plugins.ok())
        return {plugins.error(), {}};
    ScriptCursor cursor(script);
    StringTranscript transcript;
    const Error error = RunCommandLines(database, cursor, transcript, options.watch);
    return {error, transcript.Text()};
}
