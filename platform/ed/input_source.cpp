/*
 * Puts into words what a prompt accepts, and matches typed answers to its keywords. MatchKeyword
 * picks from what KeywordsStartingWith finds, so both follow the same rule on letter case. Nothing
 * here keeps state between calls.
 */
#include "platform/ed/input_source.h"

#include "platform/db/case_fold.h"

const char* ExpectedAnswerText(InputKind kind)
{
    switch (kind) {
    case InputKind::Point: return "a point x,y[,z]";
    case InputKind::Distance: return "a distance or a point x,y[,z]";
    case InputKind::Angle: return "an angle in degrees or a point x,y[,z]";
    case InputKind::Keyword: return "a keyword";
    case InputKind::Text: return "a text";
    case InputKind::EntityPick: return "an entity pick: pick x,y";
    case InputKind::Selection: return "a selection: select window|crossing x,y x,y, select all|last or select points x,y ...";
    }
    return "";
}

std::string ExpectedAnswers(const InputRequest& request)
{
    std::string text = std::string("expected ") + ExpectedAnswerText(request.kind);
    // Keywords Yes and No with Enter allowed read "expected a keyword of Yes/No, enter or esc" at
    // a keyword prompt; at a point prompt they follow "a point x,y[,z] or a keyword of".
    if (!request.keywords.empty()) {
        text += request.kind == InputKind::Keyword ? " of " : " or a keyword of ";
        for (std::size_t i = 0; i < request.keywords.size(); ++i)
            text += (i ? "/" : "") + request.keywords[i];
    }
    if (request.enterAllowed)
        text += ", enter or esc";
    else
        text += " or esc";
    return text;
}

namespace {

// Letter case does not matter, Polish letters included ("średnica" starts "Średnica").
bool StartsWithIgnoringCase(std::string_view text, std::string_view start)
{
    const std::string folded = CaseFolded(text), foldedStart = CaseFolded(start);
    return std::string_view(folded).starts_with(foldedStart);
}

}  // namespace

std::vector<std::string> KeywordsStartingWith(const std::vector<std::string>& keywords, std::string_view start)
{
    std::vector<std::string> starting;
    // Every text starts with an empty one, so without this test an empty answer would fit all
    // keywords.
    if (!start.empty())
        for (const std::string& keyword : keywords)
            if (StartsWithIgnoringCase(keyword, start))
                starting.push_back(keyword);
    return starting;
}

std::optional<std::string> MatchKeyword(const std::vector<std::string>& keywords, std::string_view answer)
{
    const std::vector<std::string> starting = KeywordsStartingWith(keywords, answer);
    // A keyword that starts with the answer and has its length is the whole answer. With "All" and
    // "Allow", "all" gives "All", "allo" gives "Allow", and "al" fits both and gives none. The
    // result has the listed spelling, not the typed one.
    for (const std::string& keyword : starting)
        if (keyword.size() == answer.size())
            return keyword;  // a whole keyword, though it starts another too
    if (starting.size() == 1)
        return starting.front();
    return std::nullopt;
}
