#include <cstring>
#include <filesystem>
#include <iostream>

#include "hosts/marvo/plugin_host.h"
#include "hosts/marvo/render_command.h"
#include "hosts/marvo/subcommands.h"
#include "platform/db/font_finder.h"

namespace {

struct Subcommand {
    const char* name;
    int (*run)(const std::vector<std::string>&);
    const char* usage;
};

const Subcommand kSubcommands[] = {
    {"run", RunCommand,
     "marvo run SCRIPT [-d IN.dxf] [-o OUT.dxf] [--lang en|pl] [--dxf-version VERSION]"},
    {"shell", ShellCommand, "marvo shell [IN.dxf] [--lang en|pl]"},
    {"commands", CommandsCommand, "marvo commands [--lang en|pl]"},
    {"info", InfoCommand, "marvo info PLAN.dxf"},
    {"convert", ConvertCommand, "marvo convert IN.dxf -o OUT.dxf [--dxf-version VERSION]"},
    {"settings", SettingsCommand,
     "marvo settings PLAN.dxf [--set NAME=VALUE ... -o OUT.dxf] [--lang en|pl] "
     "[--dxf-version VERSION]"},
    {"quantities", QuantitiesCommand,
     "marvo quantities PLAN.dxf [-o OUT.csv|OUT.md|OUT.pdf] [--lang en|pl]"},
    {"render", RunRenderCommand, "marvo render PLAN.dxf -o OUT.png|svg|pdf [options]"},
};

int Usage()
{
    std::cerr << "usage:\n";
    for (const Subcommand& s : kSubcommands)
        std::cerr << "  " << s.usage << "\n";
    return 2;
}

}  // namespace

int Fail(const std::string& message)
{
    std::cerr << "marvo: " << message << "\n";
    return 1;
}

int Fail(const Error& error) { return Fail(error.text()); }

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    // The installation's fonts (the text style "Sevrat"), wherever the folder is.
    SetFontSearchPath({std::filesystem::path(InstallationFolder()) / "fonts"});
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const Subcommand& s : kSubcommands) {
        if (std::strcmp(argv[1], s.name) != 0)
            continue;
        const int status = s.run(args);
        if (const std::string replaced = FontReplacementSummary(); !replaced.empty())
            std::cerr << replaced << "\n";
        return status;
    }
    std::cerr << "marvo: unknown subcommand \"" << argv[1] << "\"\n";
    return Usage();
}
