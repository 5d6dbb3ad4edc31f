/*
 * Holds the fixed table of arrows and looks entries up by their code.
 */
#include "marvo/arrows/arrow_catalogue.h"

#include <algorithm>

#include "marvo/resources/resource_ids.h"

namespace {

using namespace ResId;

// The order of rows matters, as a row's index selects its image. An empty last field marks a
// single variant: P-8C has one, P-8A two.
constexpr ArrowEntry kArrows[] = {
    {"P-8A", kStrArrowStraight, 8038, "1.59", "1.21"},
    {"P-8B", kStrArrowLeft, 8042, "1.94", "1.49"},
    {"P-8C", kStrArrowTurnBack, 8100, "2.87", ""},
    {"P-8D", kStrArrowRight, 8091, "1.94", "1.49"},
    {"P-8E", kStrArrowStraightLeft, 8094, "2.72", "2.19"},
    {"P-8F", kStrArrowStraightRight, 8095, "2.72", "2.19"},
    {"P-8G", kStrArrowLeftRight, 8092, "3.07", "2.47"},
    {"P-8H", kStrArrowStraightLeftRight, 8093, "3.85", "3.16"},
    {"P-8I", kStrArrowStraightTurnBack, 8101, "3.75", ""},
    {"P-9A", kStrArrowGuideLeft, 8096, "4.15", ""},
    {"P-9B", kStrArrowGuideRight, 8097, "4.15", ""},
};

}  // namespace

std::span<const ArrowEntry> ArrowCatalogue()
{
    return kArrows;
}

// The whole code has to match: "P-8B" is found, while "p-8b" or "P-8B_D" gives nullptr.
const ArrowEntry* FindArrow(std::string_view code)
{
    const auto* found = std::ranges::find(kArrows, code, &ArrowEntry::code);
    return found == std::end(kArrows) ? nullptr : found;
}
