/*
 * Adds the subcommand `studio`, which replaces this process with the desktop program found next to
 * the running executable. On success control does not come back, so status is set only when the
 * start fails.
 */
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "hosts/marvo/subcommands.h"

namespace {

struct StudioArguments {
    std::string plan;
    std::string language = "en";
};

// The desktop host is a program of its own beside this one, so that the command line needs no
// window system; it gets the arguments as given.
int StartStudio(const StudioArguments& arguments)
{
    // The link gives the real path of the running program: /opt/bin/marvo leads to
    // /opt/bin/marvo-studio, whatever the current directory or PATH.
    const std::filesystem::path studio =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "marvo-studio";
    std::vector<std::string> words = {studio.string(), "--lang", arguments.language};
    if (!arguments.plan.empty())
        words.push_back(arguments.plan);
    // argv points into the strings of words, so words must not change from here on. execv needs
    // the closing null pointer.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(studio.c_str(), argv.data());
    return Fail("cannot start " + studio.string() + ": " + std::strerror(errno));
}

}  // namespace

void AddStudioCommand(CLI::App& program, int& status)
{
    CLI::App* studio = program.add_subcommand("studio", "draw on a plan with the mouse, in a window");
    auto arguments = std::make_shared<StudioArguments>();
    studio->add_option("PLAN", arguments->plan, "the DXF drawing to open; a new drawing without it");
    studio->add_option("--lang", arguments->language, "the plug-in build: en (default) or pl")
        ->check(CLI::IsMember({"en", "pl"}));
    studio->callback([arguments, &status] { status = StartStudio(*arguments); });
}
