#include "platform/ed/wildcard.h"

#include <cctype>

namespace {

bool SameLetter(char a, char b)
{
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool MatchesClass(char pattern, char c)
{
    const auto u = static_cast<unsigned char>(c);
    switch (pattern) {
    case '?': return true;
    case '#': return std::isdigit(u) != 0;
    case '@': return std::isalpha(u) != 0;
    case '.': return !std::isalnum(u);
    default: return SameLetter(pattern, c);
    }
}

bool MatchOne(std::string_view text, std::string_view pattern)
{
    if (pattern.empty())
        return text.empty();
    if (pattern.front() == '*') {
        for (std::size_t skip = 0; skip <= text.size(); ++skip)
            if (MatchOne(text.substr(skip), pattern.substr(1)))
                return true;
        return false;
    }
    if (text.empty())
        return false;
    if (pattern.front() == '`' && pattern.size() > 1)
        return SameLetter(pattern[1], text.front()) && MatchOne(text.substr(1), pattern.substr(2));
    return MatchesClass(pattern.front(), text.front()) && MatchOne(text.substr(1), pattern.substr(1));
}

bool MatchNegatable(std::string_view text, std::string_view pattern)
{
    if (!pattern.empty() && pattern.front() == '~')
        return !MatchOne(text, pattern.substr(1));
    return MatchOne(text, pattern);
}

}  // namespace

bool WildcardMatch(std::string_view text, std::string_view patternList)
{
    while (true) {
        const std::size_t comma = patternList.find(',');
        if (MatchNegatable(text, patternList.substr(0, comma)))
            return true;
        if (comma == std::string_view::npos)
            return false;
        patternList.remove_prefix(comma + 1);
    }
}
