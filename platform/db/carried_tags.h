#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/db/tag.h"

// Content of an object that the database carries without modelling it: tags of unknown group
// codes, each remembered with the part (subclass) of the object it was read in.
struct ZcDbCarriedTag {
    static constexpr std::uint8_t kUnknownPart = 0xFF;  // after the modelled parts, verbatim
    std::uint8_t part = kUnknownPart;
    ZcDbTag tag;

    bool operator==(const ZcDbCarriedTag&) const = default;
};

// A carried tag as stored. The value is followed by a NUL there, so value.data() is a C string.
struct ZcDbCarriedTagView {
    struct Tag {
        std::int16_t code = 0;
        std::string_view value;
    };
    std::uint8_t part = ZcDbCarriedTag::kUnknownPart;
    Tag tag;

    ZcDbCarriedTag owned() const { return {part, {tag.code, std::string(tag.value)}}; }
};

// Carried tags packed in one block of memory, tag after tag: part, code, length of the value, the
// value and a NUL. Large drawings hold many objects that carry a few short tags each (the
// vertices of old-style polylines); a vector of strings took several times their text.
class ZcDbCarriedTags {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ZcDbCarriedTagView;
        using difference_type = std::ptrdiff_t;
        using pointer = const ZcDbCarriedTagView*;
        using reference = const ZcDbCarriedTagView&;

        Iterator() = default;
        Iterator(const char* at, const char* end);
        const ZcDbCarriedTagView& operator*() const { return current_; }
        const ZcDbCarriedTagView* operator->() const { return &current_; }
        Iterator& operator++();
        Iterator operator++(int);
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        void decode();

        const char* at_ = nullptr;
        const char* end_ = nullptr;
        const char* next_ = nullptr;
        ZcDbCarriedTagView current_;
    };

    ZcDbCarriedTags() = default;
    explicit ZcDbCarriedTags(const std::vector<ZcDbCarriedTag>& tags);
    ZcDbCarriedTags(const ZcDbCarriedTags& other);
    ZcDbCarriedTags& operator=(const ZcDbCarriedTags& other);
    ZcDbCarriedTags(ZcDbCarriedTags&&) noexcept = default;
    ZcDbCarriedTags& operator=(ZcDbCarriedTags&&) noexcept = default;

    bool empty() const { return size_ == 0; }
    Iterator begin() const { return {bytes_.get(), bytes_.get() + size_}; }
    Iterator end() const { return {bytes_.get() + size_, bytes_.get() + size_}; }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
};
