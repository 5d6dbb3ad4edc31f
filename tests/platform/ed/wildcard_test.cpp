/*
 * Runs WildcardMatch over a table of texts and pattern lists and compares each verdict with the
 * expected one.
 */
#include <gtest/gtest.h>

#include "platform/ed/wildcard.h"

namespace {

struct WildcardCase {
    const char* text;
    // Patterns parted by commas, of which one match is enough: Oś fails KRAW* but fits oś. A
    // backquote makes the next character literal.
    const char* patterns;
    bool matches;
};

const WildcardCase kCases[] = {
    {"KRAWĘDŹ", "krawędź", true},
    {"krawędź", "KRAW*", true},
    {"Oś", "o?", true},  // ? is one character, a Polish letter of two bytes too
    {"Oś", "o??", false},
    {"Oś", "o@", true},
    {"Oś", "o#", false},
    {"Jezdnia2", "jezdnia#", true},
    {"A-1", "a.1", true},
    {"Zablokowana", "~z*", false},
    {"Oś", "KRAW*,oś", true},
    {"Ab*", "ab`*", true},
    {"Abc", "ab`*", false},
    {"Łeba", "łEBA", true},
    {"Łeba", "leba", false},
};

TEST(WildcardMatch, ComparesCharactersWhateverTheirCase)
{
    for (const WildcardCase& c : kCases)
        EXPECT_EQ(WildcardMatch(c.text, c.patterns), c.matches) << c.text << " ~ " << c.patterns;
}

}  // namespace
