/*
 * Picks a command's text by the loaded language and fills its "%s" places by plain substitution,
 * so a percent sign inside a value comes out unchanged.
 */
#include "commands/command_text.h"

#include "platform/sys/resources.h"

const char* Localised(const CommandText& text) { return LoadedLanguage() == "pl" ? text.polish : text.english; }

std::string Localised(const CommandText& text, std::initializer_list<std::string_view> values)
{
    const std::string_view pattern = Localised(text);
    std::string filled;
    auto value = values.begin();
    std::size_t from = 0;
    // The search runs over the pattern only, so a "%s" inside a value is not filled again. A place
    // without a value is left empty, and surplus values are dropped.
    for (std::size_t at = pattern.find("%s"); at != std::string_view::npos; at = pattern.find("%s", from)) {
        filled.append(pattern.substr(from, at - from));
        if (value != values.end())
            filled.append(*value++);
        from = at + 2;
    }
    return filled.append(pattern.substr(from));
}
