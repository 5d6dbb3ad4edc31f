#include <fstream>
#include <iostream>
#include <sstream>

#include "hosts/marvo/dxf_version_option.h"
#include "hosts/marvo/options.h"
#include "hosts/marvo/plugin_host.h"
#include "hosts/marvo/subcommands.h"
#include "platform/db/database.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/transcript.h"
#include "platform/script/drawing_file.h"
#include "platform/script/script_runner.h"
#include "platform/sys/plugin_module.h"

namespace {

// The drawing given, or a new one when none is.
LoadedDrawing OpenDrawing(const std::optional<std::string>& path)
{
    if (!path)
        return {std::make_unique<ZcDbDatabase>(), {}};
    return LoadDrawingFile(*path);
}

std::optional<std::string> ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int RunCommand(const std::vector<std::string>& args)
{
    const Arguments parsed = ParseArguments(args, {"-d", "-o", "--lang", kDxfVersionOption});
    if (!parsed.error.empty() || parsed.positional.size() != 1)
        return Fail(parsed.error.empty() ? "usage: marvo run SCRIPT [-d IN.dxf] [-o OUT.dxf] [--lang en|pl] "
                                           "[--dxf-version VERSION]"
                                         : parsed.error);
    const std::optional<std::string> script = ReadText(parsed.positional[0]);
    if (!script)
        return Fail("cannot read the script " + parsed.positional[0]);
    const LoadedDrawing drawing = OpenDrawing(parsed.Option("-d"));
    if (!drawing.database)
        return Fail(drawing.error);
    const LoadedPlugin plugin = LoadPlugin(parsed.Option("--lang").value_or("en"), *drawing.database);
    if (!plugin.module)
        return Fail(plugin.error);
    ScriptCursor cursor(*script);
    StreamTranscript transcript(std::cout, true);
    const std::string error = RunCommandLines(*drawing.database, cursor, transcript);
    if (!error.empty())
        return Fail(parsed.positional[0] + ": " + error);
    const std::optional<std::string> output = parsed.Option("-o");
    if (!output)
        return 0;
    const std::string saveError = SaveDrawingInVersion(*drawing.database, parsed, *output);
    return saveError.empty() ? 0 : Fail(saveError);
}

int ShellCommand(const std::vector<std::string>& args)
{
    const Arguments parsed = ParseArguments(args, {"--lang"});
    if (!parsed.error.empty() || parsed.positional.size() > 1)
        return Fail(parsed.error.empty() ? "usage: marvo shell [IN.dxf] [--lang en|pl]" : parsed.error);
    const LoadedDrawing drawing =
        OpenDrawing(parsed.positional.empty() ? std::nullopt : std::optional(parsed.positional[0]));
    if (!drawing.database)
        return Fail(drawing.error);
    const LoadedPlugin plugin = LoadPlugin(parsed.Option("--lang").value_or("en"), *drawing.database);
    if (!plugin.module)
        return Fail(plugin.error);
    ScriptCursor cursor([]() -> std::optional<std::string> {
        std::string line;
        if (!std::getline(std::cin, line))
            return std::nullopt;
        return line;
    });
    StreamTranscript transcript(std::cout, false);
    RunCommandLines(*drawing.database, cursor, transcript, false);
    return 0;
}

int CommandsCommand(const std::vector<std::string>& args)
{
    const Arguments parsed = ParseArguments(args, {"--lang"});
    if (!parsed.error.empty() || !parsed.positional.empty())
        return Fail(parsed.error.empty() ? "usage: marvo commands [--lang en|pl]" : parsed.error);
    ZcDbDatabase database;
    const LoadedPlugin plugin = LoadPlugin(parsed.Option("--lang").value_or("en"), database);
    if (!plugin.module)
        return Fail(plugin.error);
    for (const ZcEdCommand* command : zcedRegCmds()->commands())
        std::cout << command->globalName << "\n";
    return 0;
}
