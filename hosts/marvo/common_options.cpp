/*
 * Binds --lang to the caller's string, which must stay alive until parsing is over.
 */
#include "hosts/marvo/common_options.h"

#include <CLI/CLI.hpp>

void AddLanguageOption(CLI::App& subcommand, std::string& language)
{
    language = "en";
    subcommand.add_option("--lang", language, "the plug-in build: en (default) or pl")
        ->check(CLI::IsMember({"en", "pl"}));
}
