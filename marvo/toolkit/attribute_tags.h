#pragma once

#include <span>
#include <string>
#include <string_view>

class ZcDbBlockReference;

// Whether two tags are the same without regard to letter case, the letters of the Latin
// alphabets (Polish ones among them) included: "WIELKOŚĆ" is "Wielkość".
bool SameTag(std::string_view a, std::string_view b);

// A description's value and the tag it goes under.
struct TaggedText {
    std::string_view tag;
    std::string text;
};

// Gives every attribute of the reference the text of the first tag it matches (SameTag); an
// attribute no tag matches keeps its text.
void FillAttributesByTag(const ZcDbBlockReference& reference, std::span<const TaggedText> values);
