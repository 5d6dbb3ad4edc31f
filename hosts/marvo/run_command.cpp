/*
 * Adds the subcommands `run` and `commands` to the program. The options of `run` are parsed into a
 * RunRequest; Run then reads the script, opens the drawing, plays the script's lines against it
 * while the command window goes to a stream, and saves the drawing if the outcome allows. Both
 * subcommands report through the caller's status reference, which a callback sets once the
 * arguments are parsed.
 */
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "commands/built_in_commands.h"
#include "hosts/marvo/common_options.h"
#include "hosts/marvo/dxf_version_option.h"
#include "hosts/common/plugin_host.h"
#include "hosts/common/standard_streams.h"
#include "hosts/marvo/subcommands.h"
#include "platform/db/database.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/transcript.h"
#include "platform/script/script_runner.h"
#include "platform/sys/plugin_module.h"

namespace {

constexpr const char* kRunFooter =
    "The command window of the run goes to standard output, or to standard error when -o is -.\n"
    "Exit status: 0 done; 1 the script, the drawing or the output failed, or a script line did "
    "not fit what was waiting; 2 wrong arguments; 4 a command reported an error on the command "
    "line (\"Error selecting the entity!\"): standard error names the script line, and -o is "
    "not written unless --keep-going.";

// An empty drawing asks for a new one and an empty output means the result is not saved;
// kStandardStream in script, drawing or output stands for a standard stream.
struct RunRequest {
    std::string script, drawing, output, language, version;
    bool keepGoing = false;
};

int Run(const RunRequest& request)
{
    // Standard input can be read to its end only once, so this is refused before either is opened.
    if (request.script == kStandardStream && request.drawing == kStandardStream)
        return UsageError("run", "the script and the drawing cannot both come from standard input");
    const Expected<std::string> script = ReadText(request.script);
    if (!script.ok())
        return Fail("cannot read the script " + request.script);
    const Expected<DrawingAtWork> work = OpenDrawingAtWork(request.drawing, request.language);
    if (!work.ok())
        return Fail(work.error());
    ZcDbDatabase& drawing = *work->drawing;
    RegisterBuiltInCommands();
    const std::string scriptName = request.script == kStandardStream ? "standard input" : request.script;
    ScriptCursor cursor(*script);
    // A drawing written to standard output leaves the command window the other stream.
    StreamTranscript transcript(request.output == kStandardStream ? std::cerr : std::cout, true);
    const CommandLinesRun run = RunCommandLines(
        drawing, cursor, transcript, request.keepGoing ? OnCommandError::kKeepGoing : OnCommandError::kStop);
    // Fail is called here for its printing alone; the status is settled further down.
    for (const std::string& error : run.commandErrors)
        Fail(scriptName + ": " + error);
    // Without --keep-going the first error a command reports stops the run, and nothing is saved.
    const bool stoppedByCommand = !request.keepGoing && !run.commandErrors.empty();
    // A run that failed for another reason ends here with status 1 and saves nothing, even under
    // --keep-going. After a stop caused by a command, that command's error is already printed and
    // status 4 is returned below instead.
    if (run.error.failed() && !stoppedByCommand)
        return Fail(scriptName + ": " + run.error.text());
    if (stoppedByCommand && !request.output.empty())
        std::cerr << "marvo run: " << request.output << " was not written (--keep-going saves it anyway)\n";
    if (stoppedByCommand)
        return kCommandErrorStatus;
    // Command errors get this far only under --keep-going. With two of them and a good save the
    // result is 4; if the save fails as well, it is 1.
    const int status = run.commandErrors.empty() ? 0 : kCommandErrorStatus;
    if (request.output.empty()) {
        std::cerr << "marvo run: the drawing was not saved (no -o OUT.dxf)\n";
        return status;
    }
    const Error saveError = SaveDrawingInVersion(drawing, request.version, request.output);
    return saveError.failed() ? Fail(saveError) : status;
}

int ListCommands(const std::string& language)
{
    // Declared before the plug-in, so it is destroyed after it.
    ZcDbDatabase database;
    const auto plugin = LoadPlugin(language, database);
    if (!plugin.ok())
        return Fail(plugin.error());
    for (const ZcEdCommand* command : zcedRegCmds()->commands())
        std::cout << command->globalName << "\n";
    return 0;
}

}  // namespace

void AddRunCommand(CLI::App& program, int& status)
{
    CLI::App* run = program.add_subcommand("run", "runs a script against a drawing and saves the result");
    run->footer(kRunFooter);
    // The options write into this object during parsing, after this function has returned. The
    // callback's copy of the pointer keeps it alive until then; a local RunRequest would leave the
    // options with dangling references. The caller's status must live as long.
    auto request = std::make_shared<RunRequest>();
    run->add_option("SCRIPT", request->script, "the script, - for standard input")->required();
    run->add_option("-d,--drawing", request->drawing, "the drawing to start from (DXF, - for standard input); a new one when absent")
        ->type_name("IN.dxf");
    run->add_option("-o,--output", request->output, "where the drawing is saved (DXF, - for standard output)")
        ->type_name("OUT.dxf");
    run->add_flag("--keep-going", request->keepGoing,
                  "go on after an error a command reports, and save; the status is still 4");
    AddLanguageOption(*run, request->language);
    AddDxfVersionOption(*run, request->version);
    run->callback([&status, request] { status = Run(*request); });
}

void AddCommandsCommand(CLI::App& program, int& status)
{
    CLI::App* commands = program.add_subcommand("commands", "lists the commands the plug-in build registers");
    auto language = std::make_shared<std::string>();
    AddLanguageOption(*commands, *language);
    commands->callback([&status, language] { status = ListCommands(*language); });
}
