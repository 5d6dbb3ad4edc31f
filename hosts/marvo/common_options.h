#pragma once

#include <string>

namespace CLI {
class App;
}

// --lang en|pl: the plug-in build whose texts and defaults are used; en unless given.
void AddLanguageOption(CLI::App& subcommand, std::string& language);
