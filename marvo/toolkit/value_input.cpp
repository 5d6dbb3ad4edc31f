/*
 * Asks for keywords and distances on the command line and turns a bare Enter into the default.
 * Both prompts map RTNONE to RTNORM, so a caller sees an accepted default as an ordinary answer.
 * Keyword lists are split once, then joined with '/' for the prompt and with blanks for the host.
 */
#include "marvo/toolkit/value_input.h"

#include <array>
#include <cstdio>

#include "platform/ed/input.h"

namespace {

// The host fills keyword answers into a buffer of this size.
constexpr std::size_t kKeywordBufferSize = 512;

std::string Joined(const std::vector<std::string>& words, char separator)
{
    std::string joined;
    for (const std::string& word : words) {
        if (!joined.empty())
            joined += separator;
        joined += word;
    }
    return joined;
}

// With the prompt "Close? ", the words Yes and No and the default Yes, the text is "Close?
// [Yes/No]<Yes>".
std::string KeywordPrompt(const std::string& prompt, const std::vector<std::string>& words,
                          const std::string& defaultKeyword)
{
    std::string text = prompt + "[" + Joined(words, '/') + "]";
    if (!defaultKeyword.empty())
        text += "<" + defaultKeyword + ">";
    return text;
}

}  // namespace

int GetKeyword(const std::string& keywords, const std::string& prompt, std::string& answer,
               const std::string& defaultKeyword)
{
    std::vector<std::string> words;
    SplitWords(keywords, " ", words);
    const std::string text = KeywordPrompt(prompt, words, defaultKeyword);
    // Must come right before zcedGetKword, since the keywords hold for the next input call only.
    // The flags are 0, so Enter is not refused and arrives as RTNONE.
    zcedInitGet(0, Joined(words, ' ').c_str());
    std::array<char, kKeywordBufferSize> given{};
    const int status = zcedGetKword(text.c_str(), given.data());
    if (status == RTNONE) {
        answer = defaultKeyword;
        return RTNORM;
    }
    if (status == RTNORM)
        answer = given.data();
    return status;
}

int GetDistanceDefault(const std::string& prompt, double& value, double defaultValue)
{
    std::array<char, 64> shown{};
    // A number too long for the buffer is cut in the prompt only; Enter still gives the full
    // default.
    std::snprintf(shown.data(), shown.size(), ":<%f>", defaultValue);
    const std::string text = prompt + shown.data();
    ads_real given = 0.0;
    const int status = zcedGetDist(nullptr, text.c_str(), &given);
    if (status == RTNONE) {
        value = defaultValue;
        return RTNORM;
    }
    // Written whatever the status is, unlike the answer of GetKeyword, so callers must check the
    // status before using the value.
    value = given;
    return status;
}

void SplitWords(std::string_view text, std::string_view separators, std::vector<std::string>& words)
{
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last word end is npos; substr then stops at the end of the text, and the next
        // search from npos finds nothing, which ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
}
