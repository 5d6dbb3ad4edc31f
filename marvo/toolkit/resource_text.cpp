/*
 * Fills the "%s" marks of a string-table text from left to right; surplus values are dropped and
 * surplus marks stay in the text.
 */
#include "marvo/toolkit/resource_text.h"

#include "platform/sys/resources.h"

std::string FormatResourceString(int id, std::initializer_list<std::string_view> values)
{
    std::string text = LoadResourceString(id);
    std::size_t from = 0;
    for (const std::string_view value : values) {
        const auto at = text.find("%s", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, value);
        // Going on behind the inserted value keeps a "%s" inside it from taking the next one.
        from = at + value.size();
    }
    return text;
}
