#include "commands/command_text.h"

#include "platform/sys/resources.h"

const char* Localised(const CommandText& text) { return LoadedLanguage() == "pl" ? text.polish : text.english; }
