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
#include "platform/dxf/dxf_reader.h"
#include "platform/script/script_runner.h"
#include "platform/sys/plugin_module.h"

namespace {

// The drawing given, or a new one when none is.
Expected<std::unique_ptr<ZcDbDatabase>> OpenDrawing(const std::optional<std::string>& path)
{
    if (!path)
        return std::make_unique<ZcDbDatabase>();
    return readDxfFile(*path);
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
    const Expected<Arguments> parsed = ParseArguments(args, {"-d", "-o", "--lang", kDxfVersionOption});
    if (!parsed.ok())
        return Fail(parsed.error());
    if (parsed->positional.size() != 1)
        return Fail("usage: marvo run SCRIPT [-d IN.dxf] [-o OUT.dxf] [--lang en|pl] "
                    "[--dxf-version VERSION]");
    const std::optional<std::string> script = ReadText(parsed->positional[0]);
    if (!script)
        return Fail("cannot read the script " + parsed->positional[0]);
    const Expected<std::unique_ptr<ZcDbDatabase>> drawing = OpenDrawing(parsed->Option("-d"));
    if (!drawing.ok())
        return Fail(drawing.error());
    const auto plugin = LoadPlugin(parsed->Option("--lang").value_or("en"), **drawing);
    if (!plugin.ok())
        return Fail(plugin.error());
    ScriptCursor cursor(*script);
    StreamTranscript transcript(std::cout, true);
    if (const Error error = RunCommandLines(**drawing, cursor, transcript); error.failed())
        return Fail(parsed->positional[0] + ": " + error.text());
    const std::optional<std::string> output = parsed->Option("-o");
    if (!output)
        return 0;
    const Error saveError = SaveDrawingInVersion(**drawing, *parsed, *output);
    return saveError.failed() ? Fail(saveError) : 0;
}

int ShellCommand(const std::vector<std::string>& args)
{
    const Expected<Arguments> parsed = ParseArguments(args, {"--lang"});
    if (!parsed.ok())
        return Fail(parsed.error());
    if (parsed->positional.size() > 1)
        return Fail("usage: marvo shell [IN.dxf] [--lang en|pl]");
    const Expected<std::unique_ptr<ZcDbDatabase>> drawing =
        OpenDrawing(parsed->positional.empty() ? std::nullopt : std::optional(parsed->positional[0]));
    if (!drawing.ok())
        return Fail(drawing.error());
    const auto plugin = LoadPlugin(parsed->Option("--lang").value_or("en"), **drawing);
    if (!plugin.ok())
        return Fail(plugin.error());
    ScriptCursor cursor([]() -> std::optional<std::string> {
        std::string line;
        if (!std::getline(std::cin, line))
            return std::nullopt;
        return line;
    });
    StreamTranscript transcript(std::cout, false);
    RunSession(**drawing, cursor, transcript);
    return 0;
}

int CommandsCommand(const std::vector<std::string>& args)
{
    const Expected<Arguments> parsed = ParseArguments(args, {"--lang"});
    if (!parsed.ok())
        return Fail(parsed.error());
    if (!parsed->positional.empty())
        return Fail("usage: marvo commands [--lang en|pl]");
    ZcDbDatabase database;
    const auto plugin = LoadPlugin(parsed->Option("--lang").value_or("en"), database);
    if (!plugin.ok())
        return Fail(plugin.error());
    for (const ZcEdCommand* command : zcedRegCmds()->commands())
        std::cout << command->globalName << "\n";
    return 0;
}
