#include "platform/script/script_runner.h"

#include "platform/db/database.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/editor.h"
#include "platform/script/drawing_file.h"
#include "platform/script/script_values.h"
#include "platform/script/scripted_dialog_driver.h"
#include "platform/script/scripted_input_source.h"
#include "platform/sys/plugin_module.h"

namespace {

constexpr const char* kCommandPrompt = "\nCommand: ";

// Makes the drawing, the script and the command window the host's for as long as it lives.
class ScriptSession {
public:
    ScriptSession(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript,
                  ScriptedInputSource::Misfit onMisfit)
        : source_(cursor, onMisfit), driver_(cursor, transcript), previousDatabase_(zcdbWorkingDatabase())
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
    const std::string error = SaveDrawingFile(database, path);
    if (!error.empty()) {
        cursor.Fail("line " + std::to_string(line.number) + ": " + error);
        return;
    }
    transcript.Write("\nSaved " + path);
}

void RunLine(ZcDbDatabase& database, ScriptCursor& cursor, const ScriptLine& line, Transcript& transcript)
{
    if (line.text == "enter" || line.text == "esc")
        return;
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
    command->function();
}

// Loads the plug-ins in order; none when one fails (its error in error).
std::vector<std::unique_ptr<PluginModule>> LoadPlugins(const std::vector<std::string>& files, std::string& error)
{
    std::vector<std::unique_ptr<PluginModule>> modules;
    for (const std::string& file : files) {
        PluginModule::LoadResult loaded = PluginModule::Load(file);
        if (!loaded.module) {
            error = loaded.error;
            return {};
        }
        modules.push_back(std::move(loaded.module));
    }
    return modules;
}

}  // namespace

std::string RunCommandLines(ZcDbDatabase& database, ScriptCursor& cursor, Transcript& transcript, bool stopOnError)
{
    const ScriptSession session(database, cursor, transcript,
                                stopOnError ? ScriptedInputSource::Misfit::kStopRun
                                            : ScriptedInputSource::Misfit::kAskAgain);
    while (true) {
        transcript.Write(kCommandPrompt);
        const std::optional<ScriptLine> line = cursor.Take();
        if (!line)
            break;
        transcript.Answer(line->text);
        RunLine(database, cursor, *line, transcript);
        if (cursor.Failed() && stopOnError)
            break;
        if (cursor.Failed()) {
            transcript.Write("\n" + cursor.Error());
            cursor.ClearError();
        }
    }
    transcript.Finish();
    return cursor.Error();
}

ScriptRun RunScript(ZcDbDatabase& database, std::string_view script, const ScriptOptions& options)
{
    ZcDbDatabase* previous = zcdbWorkingDatabase();
    zcdbSetWorkingDatabase(&database);
    ScriptRun run;
    const auto plugins = LoadPlugins(options.plugins, run.error);
    zcdbSetWorkingDatabase(previous);
    if (!run.error.empty())
        return run;
    ScriptCursor cursor(script);
    StringTranscript transcript;
    run.error = RunCommandLines(database, cursor, transcript);
    run.completed = run.error.empty();
    run.transcript = transcript.Text();
    return run;
}
