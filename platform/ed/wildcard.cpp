/*
 * Matches a text against a list of patterns. Both are case-folded, then the patterns are tried
 * from left to right until one matches. The match itself is recursive: it takes one element off
 * the front of the pattern, and what that element covers off the text, until the pattern is used
 * up.
 */
#include "platform/ed/wildcard.h"

#include <cctype>
#include <string>

#include "platform/db/case_fold.h"

namespace {

// Bytes of the UTF-8 character that starts the text (a stray byte counts as one).
std::size_t FirstCharacterLength(std::string_view text)
{
    // Starts at 1 so that a match moves on even at a stray byte. Continuation bytes have the form
    // 10xxxxxx: "ę" has one, which gives 2.
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

bool MatchesClass(char pattern, std::string_view character)
{
    const auto u = static_cast<unsigned char>(character.front());
    const bool ascii = u < 0x80;
    switch (pattern) {
    case '?': return true;
    case '#': return ascii && std::isdigit(u) != 0;
    case '@': return !ascii || std::isalpha(u) != 0;
    case '.': return ascii && !std::isalnum(u);
    default: return false;
    }
}

// Both texts case-folded already, so letters compare byte by byte.
bool MatchOne(std::string_view text, std::string_view pattern)
{
    if (pattern.empty())
        return text.empty();
    if (pattern.front() == '*') {
        // Tries each run, the empty one first: "abc" against "*c" fails at skips 0 and 1 and
        // matches at 2, where "c" is left.
        for (std::size_t skip = 0; skip <= text.size(); ++skip)
            if (MatchOne(text.substr(skip), pattern.substr(1)))
                return true;
        return false;
    }
    if (text.empty())
        return false;
    // A lone ` at the end has nothing to escape and stands for itself.
    if (pattern.front() == '`' && pattern.size() > 1)
        pattern.remove_prefix(1);
    else if (std::string_view("?#@.").find(pattern.front()) != std::string_view::npos) {
        const std::size_t length = FirstCharacterLength(text);
        return MatchesClass(pattern.front(), text) && MatchOne(text.substr(length), pattern.substr(1));
    }
    return pattern.front() == text.front() && MatchOne(text.substr(1), pattern.substr(1));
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
    const std::string foldedText = CaseFolded(text);
    const std::string foldedPatterns = CaseFolded(patternList);
    std::string_view patterns = foldedPatterns;
    while (true) {
        const std::size_t comma = patterns.find(',');
        // Without a comma substr takes the whole rest. An empty pattern matches only an empty
        // text.
        if (MatchNegatable(foldedText, patterns.substr(0, comma)))
            return true;
        if (comma == std::string_view::npos)
            return false;
        patterns.remove_prefix(comma + 1);
    }
}
