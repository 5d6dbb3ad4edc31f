#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A text the host's commands write, in both builds' languages. Each command keeps its own texts
// beside its code, so adding a command touches no shared table.
struct CommandText {
    const char* english;
    const char* polish;
};

// The text in the language of the loaded plug-in build.
const char* Localised(const CommandText& text);

// The same with each "%s" replaced by the next of the values, in order.
std::string Localised(const CommandText& text, std::initializer_list<std::string_view> values);
