#include "marvo/toolkit/attribute_tags.h"

#include <algorithm>

#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/object_pointer.h"

namespace {

// The next code point of a UTF-8 text; a byte that starts no sequence stands for itself.
char32_t NextCodePoint(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = length == 0 ? lead : lead & (0x3F >> length);
    for (int n = 0; n < length && at < text.size(); ++n)
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    return code;
}

// Lower case of the Basic Latin, Latin-1 and Latin Extended-A letters.
char32_t Lower(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    if (c == 0x178)  // Ÿ, whose small letter is in Latin-1
        return 0xFF;
    // Extended-A pairs upper and lower case as even and odd, but for two stretches as odd and
    // even; İ, ı, ĸ, ŉ and ſ have no pair here.
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 &&
        c != 0x17F && (c % 2 == 1) == oddUpper)
        return c + 1;
    return c;
}

}  // namespace

bool SameTag(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (Lower(NextCodePoint(a, i)) != Lower(NextCodePoint(b, j)))
            return false;
    }
    return i == a.size() && j == b.size();
}

void FillAttributesByTag(const ZcDbBlockReference& reference, std::span<const TaggedText> values)
{
    for (const ZcDbObjectId id : reference.attributeIds()) {
        const ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForWrite);
        if (!attribute)
            continue;
        const auto match = std::ranges::find_if(
            values, [&](const TaggedText& tagged) { return SameTag(attribute->tag(), tagged.tag); });
        if (match != values.end())
            attribute->setTextString(match->text.c_str());
    }
}
