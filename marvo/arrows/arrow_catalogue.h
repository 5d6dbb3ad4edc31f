#pragma once

#include <span>
#include <string_view>

// One arrow of the catalogue. The areas are the regulation's nominal values, shown as written;
// they are not computed from the outlines.
struct ArrowEntry {
    std::string_view code;        // regulation code, also the block name or its stem
    int descriptionId;            // display text
    int iconId;                   // picture of the list row
    std::string_view areaLong;    // the long or only variant, m²
    std::string_view areaShort;   // empty for arrows with one variant
};

// The arrows in list order: a row's index is also its image index.
std::span<const ArrowEntry> ArrowCatalogue();

// The catalogue entry of a code (case counts), or nullptr.
const ArrowEntry* FindArrow(std::string_view code);

// Arrows that come long ("_D", 7.5 m) and short ("_K", 5 m), each its own block.
inline bool HasTwoVariants(const ArrowEntry& arrow)
{
    return !arrow.areaShort.empty();
}
