/*
 * Packs lists of tags, made of a part number, a code and a text value, into one container and
 * walks it again, turning the views it yields back into owned tags so that whole lists can be
 * compared.
 */
#include "platform/db/carried_tags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<ZcDbCarriedTag> Unpacked(const ZcDbCarriedTags& packed)
{
    std::vector<ZcDbCarriedTag> tags;
    for (const ZcDbCarriedTagView& t : packed) tags.push_back(t.owned());
    return tags;
}

// Values of every length class the packing treats apart, parts and codes of every range.
TEST(CarriedTags, KeepEveryTagAsGiven)
{
    // The explicit count of 8 keeps the embedded NUL of the last value; without it the string
    // would end after four characters.
    const std::vector<ZcDbCarriedTag> tags = {
        {0xFE, {5, "1F"}},
        {0, {100, "AcDbVertex"}},
        {1, {10, "-12345.678901234567"}},
        {1, {1, ""}},
        {ZcDbCarriedTag::kUnknownPart, {1071, std::string(127, 'a')}},
        {ZcDbCarriedTag::kUnknownPart, {310, std::string(128, 'B')}},
        {ZcDbCarriedTag::kUnknownPart, {-1, std::string(100000, 'c')}},
        {2, {1000, std::string("with\0nul", 8)}},
    };
    const ZcDbCarriedTags packed(tags);
    EXPECT_EQ(Unpacked(packed), tags);
    const ZcDbCarriedTags copy = packed;
    EXPECT_EQ(Unpacked(copy), tags);
}

TEST(CarriedTags, ValuesAreCStrings)
{
    const ZcDbCarriedTags packed({{1, {40, "2.5"}}, {1, {41, "7"}}});
    std::vector<std::string> texts;
    // Building the string from the bare pointer stops at the first NUL, so 2.5 comes out whole and
    // alone just when a terminator follows it.
    for (const ZcDbCarriedTagView& t : packed) texts.emplace_back(t.tag.value.data());
    EXPECT_EQ(texts, (std::vector<std::string>{"2.5", "7"}));
}

TEST(CarriedTags, NoneAtAll)
{
    const ZcDbCarriedTags packed(std::vector<ZcDbCarriedTag>{});
    EXPECT_TRUE(packed.empty());
    EXPECT_EQ(packed.begin(), packed.end());
    EXPECT_TRUE(ZcDbCarriedTags().empty());
}

}  // namespace
