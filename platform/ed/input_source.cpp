#include "platform/ed/input_source.h"

#include <algorithm>
#include <cctype>

const char* ExpectedAnswerText(InputKind kind)
{
    switch (kind) {
    case InputKind::Point: return "a point x,y[,z]";
    case InputKind::Distance: return "a distance or a point x,y[,z]";
    case InputKind::Keyword: return "a keyword";
    case InputKind::Text: return "a text";
    case InputKind::EntityPick: return "an entity pick: pick x,y";
    case InputKind::Selection: return "a selection: select window|crossing x,y x,y, select all|last or select points x,y ...";
    }
    return "";
}

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view start)
{
    return start.size() <= text.size() && std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

std::optional<std::string> MatchKeyword(const std::vector<std::string>& keywords, std::string_view answer)
{
    if (answer.empty())
        return std::nullopt;
    std::optional<std::string> found;
    for (const std::string& keyword : keywords) {
        if (keyword.size() == answer.size() && StartsWithIgnoringCase(keyword, answer))
            return keyword;
        if (!StartsWithIgnoringCase(keyword, answer))
            continue;
        if (found)
            return std::nullopt;  // ambiguous start
        found = keyword;
    }
    return found;
}
