/*
 * Checks SameTag against a table of tag pairs, each with the expected verdict.
 */
#include "marvo/toolkit/attribute_tags.h"

#include <gtest/gtest.h>

namespace {

struct TagPair {
    const char* a;
    const char* b;
    bool same;
};

// Programs that write tags in capitals write the Polish ones so too.
TEST(SameTag, IgnoresTheCaseOfLatinLettersPolishOnesIncluded)
{
    // The false rows are near misses: × and ÷ lie 32 code points apart as a Latin capital and its
    // small letter do, and ĸ and Ĺ are neighbours.
    const TagPair kCases[] = {
        {"Symbol", "SYMBOL", true},
        {"Wielkość", "WIELKOŚĆ", true},
        {"Odblaskowość", "oDBLASKOWOŚĆ", true},
        {"Długość", "DŁUGOŚĆ", true},
        {"żółć", "ŻÓŁĆ", true},
        {"Źródło", "źRÓDŁO", true},
        {"Ąę_Ńń", "ąĘ_ńŃ", true},
        {"Ÿ", "ÿ", true},
        {"Size", "Sizes", false},
        {"Stan", "Stań", false},
        {"ĸ", "Ĺ", false},
        {"ı", "I", false},
        {"×", "÷", false},
        {"", "", true},
    };
    for (const TagPair& c : kCases)
        EXPECT_EQ(SameTag(c.a, c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
