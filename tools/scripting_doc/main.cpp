// Writes docs/scripting.md from its template: the script language's kinds of line from the
// script runner's own table, and per command what its example met when it ran with the
// English plug-in build: prompts, and dialogs with their controls and rows as the plug-in's
// templates and string tables make them.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "commands/built_in_commands.h"
#include "tools/scripting_doc/doc_template.h"

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::cerr << "usage: scripting_doc TEMPLATE PLUGIN INSTALL_DIR SOURCE_DIR OUTPUT\n";
        return 2;
    }
    const std::string templateFile = argv[1], plugin = argv[2], installFolder = argv[3], output = argv[5];
    // The plug-in finds its installation folder in the registry.
    const std::string registry = output + ".registry";
    std::ofstream(registry) << "[SOFTWARE\\VESKOR\\Marvo]\n\"Path\"=\"" << installFolder << "\"\n";
    setenv("MARVO_REGISTRY", registry.c_str(), 1);
    std::ifstream in(templateFile);
    if (!in) {
        std::cerr << "scripting_doc: cannot read " << templateFile << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The examples run as "marvo run" runs them, the host's built-in commands beside the plug-in's.
    RegisterBuiltInCommands();
    const std::string document = FillTemplate(text.str(), {plugin, argv[4]});
    std::ofstream out(output, std::ios::binary);
    out << document;
    if (!out) {
        std::cerr << "scripting_doc: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
