/*
 * Builds the marvo command line from a table of subcommands, parses it and returns the exit
 * status. The chosen subcommand's callback runs inside program.parse and reports through main's
 * status variable, which the Add functions receive by reference. Fail and UsageError print to
 * standard error and return the status for their caller to hand on.
 */
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "hosts/common/plugin_host.h"
#include "hosts/marvo/subcommands.h"
#include "platform/db/font_finder.h"

namespace {

constexpr const char* kDescription =
    "marvo: road markings and signs drawn into DXF plans by the Marvo plug-in, from scripts or "
    "typed at a prompt; and plans shown, converted, pictured and counted.";

constexpr const char* kStatuses =
    "Exit status: 0 done; 1 a file could not be read or written, or a script line did not fit; "
    "2 wrong arguments; 3 (quantities) an attribute is not a number; 4 (run) a command "
    "reported an error.\n"
    "A file named - is standard input, or standard output after -o.";

using AddSubcommand = void (*)(CLI::App&, int&);

// main calls these in order; a subcommand must stand here to be known to the parser.
constexpr AddSubcommand kSubcommands[] = {
    AddRunCommand,  AddShellCommand,   AddCommandsCommand,   AddInfoCommand,
    AddConvertCommand, AddSettingsCommand, AddQuantitiesCommand, AddRenderCommand, AddStudioCommand,
};

// The subcommand of that name; none when there is none.
CLI::App* SubcommandNamed(CLI::App& program, const std::string& name)
{
    // With a filter, get_subcommands searches all registered subcommands; without arguments, as in
    // main, it gives those parsed.
    const auto named = program.get_subcommands([&](CLI::App* s) { return s->get_name() == name; });
    return named.empty() ? nullptr : named.front();
}

// "marvo help [SUBCOMMAND]": the same as --help of the program or of the subcommand.
void AddHelpCommand(CLI::App& program, int& status)
{
    CLI::App* help = program.add_subcommand("help", "this help, or a subcommand's");
    auto topic = std::make_shared<std::string>();
    help->add_option("SUBCOMMAND", *topic, "the subcommand to describe");
    // program and status belong to main and outlive parsing, so references will do; topic is local
    // and has to be shared.
    help->callback([&program, &status, topic] {
        if (topic->empty()) {
            // Not program.help(): that describes the subcommand chosen, this one.
            std::cout << program.get_formatter()->make_help(&program, "marvo", CLI::AppFormatMode::Normal);
            return;
        }
        CLI::App* subcommand = SubcommandNamed(program, *topic);
        if (subcommand == nullptr) {
            status = UsageError("help", "no subcommand is named \"" + *topic + "\"");
            return;
        }
        std::cout << subcommand->help("marvo");
    });
}

}  // namespace

int Fail(const std::string& message)
{
    std::cerr << "marvo: " << message << "\n";
    return kFailureStatus;
}

int Fail(const Error& error) { return Fail(error.text()); }

int UsageError(const std::string& subcommand, const std::string& message)
{
    const std::string program = subcommand.empty() ? "marvo" : "marvo " + subcommand;
    std::cerr << program << ": " << message << "\nRun '" << program << " --help' for more information.\n";
    return kUsageStatus;
}

int main(int argc, char** argv)
{
    CLI::App program(kDescription, "marvo");
    program.set_version_flag("--version", "marvo " MARVO_VERSION);
    program.require_subcommand(1);
    program.footer(kStatuses);
    int status = 0;
    for (const AddSubcommand add : kSubcommands)
        add(program, status);
    AddHelpCommand(program, status);
    // A bare "marvo" prints the whole help, but on standard error and with the usage status.
    if (argc < 2) {
        std::cerr << program.help();
        return kUsageStatus;
    }
    // Checked before parsing so that the message names the mistyped word; an argument starting
    // with '-' is left to the parser.
    if (argv[1][0] != '-' && SubcommandNamed(program, argv[1]) == nullptr)
        return UsageError("", "no subcommand is named \"" + std::string(argv[1]) + "\"");
    // The installation's fonts (the text style "Sevrat"), wherever the folder is.
    SetFontSearchPath({std::filesystem::path(InstallationFolder()) / "fonts"});
    try {
        // The callback runs in here, so the font search path has to be set before this call.
        program.parse(argc, argv);
    } catch (const CLI::Success& done) {  // --help, --version
        // CLI::Success derives from CLI::ParseError, so its handler must come first; exit prints
        // the help or version text.
        return program.exit(done);
    } catch (const CLI::ParseError& wrong) {
        // The last subcommand parsed decides whose --help the message points to; when none was, it
        // is the program's own.
        const auto parsed = program.get_subcommands();
        return UsageError(parsed.empty() ? "" : parsed.back()->get_name(), wrong.what());
    }
    // Asked once the callback has run, and sent to standard error so that a drawing on standard
    // output is not mixed with it.
    if (const std::string replaced = FontReplacementSummary(); !replaced.empty())
        std::cerr << replaced << "\n";
    return status;
}
