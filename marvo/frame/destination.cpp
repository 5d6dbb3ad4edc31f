/*
 * Ties each destination to its display text and its layer setting, and shortens display texts by
 * whole UTF-8 characters rather than bytes.
 */
#include "marvo/frame/destination.h"

#include <array>

#include "marvo/resources/resource_ids.h"

namespace {

// The rows must stay in the order of the enum values, because DestinationLayer uses the value as
// the index.
const std::array kRows = std::to_array<DestinationRow>({
    {Destination::Existing, ResId::kStrExisting, &DrawingSettings::layerExisting},
    {Destination::Designed, ResId::kStrDesigned, &DrawingSettings::layerDesigned},
    {Destination::Temporary, ResId::kStrTemporary, &DrawingSettings::layerTemporary},
    {Destination::Deleted, ResId::kStrDeleted, &DrawingSettings::layerDeleted},
});

bool IsContinuationByte(char c)
{
    // In UTF-8 the bytes after a character's first have 10 as their top two bits.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Bytes of the first `count` characters of a UTF-8 text.
std::size_t PrefixBytes(std::string_view text, int count)
{
    std::size_t end = 0;
    for (int n = 0; n < count && end < text.size(); ++n) {
        // Takes the lead byte, then its continuation bytes, so no character is split: four
        // characters of "Żółty" are 7 bytes.
        ++end;
        while (end < text.size() && IsContinuationByte(text[end]))
            ++end;
    }
    return end;
}

}  // namespace

std::span<const DestinationRow> DestinationRows()
{
    return kRows;
}

std::string DestinationLayer(const DrawingSettings& settings, Destination destination)
{
    return settings.*kRows[static_cast<int>(destination)].layer;
}

std::string DestinationAbbreviation(std::string_view displayText)
{
    return std::string(displayText.substr(0, PrefixBytes(displayText, 4))) + ".";
}
