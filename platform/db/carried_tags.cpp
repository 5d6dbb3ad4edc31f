/*
 * Packs a list of tags into one block of bytes and reads it back tag by tag. The constructor and
 * Iterator::decode must agree on the layout, and the values an iterator shows point into the
 * block, so they last only as long as it does.
 */
#include "platform/db/carried_tags.h"

#include <cstring>
#include <string>

namespace {

// Lengths take seven bits a byte, the high bit set on all but the last: most values need one.
void AppendLength(std::string& out, std::size_t length)
{
    // The lowest seven bits go first: 300 is written as AC 02, and ReadLength restores it as 44 +
    // (2 << 7).
    for (; length >= 0x80; length >>= 7) out.push_back(static_cast<char>((length & 0x7F) | 0x80));
    out.push_back(static_cast<char>(length));
}

std::size_t ReadLength(const char*& at)
{
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return length;
    }
}

}  // namespace

ZcDbCarriedTags::ZcDbCarriedTags(const std::vector<ZcDbCarriedTag>& tags)
{
    std::string packed;
    for (const ZcDbCarriedTag& t : tags) {
        packed.push_back(static_cast<char>(t.part));
        char code[sizeof t.tag.code];
        // Codes land at odd addresses in the block, so they are copied bytewise here and in
        // decode.
        std::memcpy(code, &t.tag.code, sizeof code);
        packed.append(code, sizeof code);
        AppendLength(packed, t.tag.value.size());
        packed.append(t.tag.value);
        packed.push_back('\0');
    }
    size_ = packed.size();
    if (size_ == 0) return;
    bytes_ = std::make_unique_for_overwrite<char[]>(size_);
    std::memcpy(bytes_.get(), packed.data(), size_);
}

ZcDbCarriedTags::ZcDbCarriedTags(const ZcDbCarriedTags& other) : size_(other.size_)
{
    if (size_ == 0) return;
    bytes_ = std::make_unique_for_overwrite<char[]>(size_);
    std::memcpy(bytes_.get(), other.bytes_.get(), size_);
}

ZcDbCarriedTags& ZcDbCarriedTags::operator=(const ZcDbCarriedTags& other)
{
    // The copy is built before anything is replaced, so a failed allocation leaves this object
    // unchanged.
    if (this != &other) *this = ZcDbCarriedTags(other);
    return *this;
}

ZcDbCarriedTags::Iterator::Iterator(const char* at, const char* end) : at_(at), end_(end)
{
    decode();
}

ZcDbCarriedTags::Iterator& ZcDbCarriedTags::Iterator::operator++()
{
    at_ = next_;
    decode();
    return *this;
}

ZcDbCarriedTags::Iterator ZcDbCarriedTags::Iterator::operator++(int)
{
    Iterator before = *this;
    ++*this;
    return before;
}

void ZcDbCarriedTags::Iterator::decode()
{
    // The end has no tag to decode, and next_ is not set for it, so an end iterator must not be
    // advanced.
    if (at_ == end_) return;
    const char* p = at_;
    current_.part = static_cast<std::uint8_t>(*p++);
    std::memcpy(&current_.tag.code, p, sizeof current_.tag.code);
    p += sizeof current_.tag.code;
    const std::size_t length = ReadLength(p);
    current_.tag.value = {p, length};
    // The extra one skips the NUL, which the stored length does not count.
    next_ = p + length + 1;
}
