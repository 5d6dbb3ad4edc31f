/*
 * Holds the marking lines as a fixed table and turns it into the entries that the dialog lists and
 * the drawing code applies. A row is known by its position, so the order of the table carries
 * through to the list rows and their images. Whether a type is drawn as a pair is kept apart from
 * the table, in a list of symbols.
 */
#include "marvo/lines/line_catalogue.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "marvo/resources/build_language.h"
#include "marvo/resources/resource_ids.h"
#include "platform/sys/resources.h"

namespace {

// A row made of literals only. The description is held as a string id, so that its text is loaded
// when the catalogue is built.
struct CatalogueRow {
    const char* symbol;
    int descriptionId;
    std::uint32_t iconId;
    double width;
    const char* linetype;
    const char* secondLinetype;
    double areaPerMetre;
};

// "P-6a" has no text of its own: the English build repeats the warning line's, the Polish build
// the conditional stop's.
int P6aDescriptionId()
{
    return BuildLanguage() == Language::Polish ? ResId::kStrLineStopTriangles : ResId::kStrLineWarning;
}

// A function and not a constant, because the "P-6a" description is chosen at run time. The array
// size must equal the number of rows: a row left out would be filled with null pointers, which
// cannot become strings.
std::array<CatalogueRow, 22> CatalogueRows()
{
    using namespace ResId;
    return {{
        {"P-1A", kStrLineDashedLong, 8025, 0.12, "P-1A", "Continuous", 0.04},
        {"P-1B", kStrLineDashedShort, 8026, 0.12, "P-1B", "Continuous", 0.04},
        {"P-1C", kStrLineDashedIsolating, 8027, 0.24, "P-1C", "Continuous", 0.12},
        {"P-1D", kStrLineLeadingTight, 8028, 0.12, "P-1D", "Continuous", 0.06},
        {"P-1E", kStrLineLeadingWide, 8029, 0.24, "P-1E", "Continuous", 0.12},
        {"P-2A", kStrLineContinuousTight, 8030, 0.12, "Continuous", "Continuous", 0.12},
        {"P-2B", kStrLineContinuousWide, 8031, 0.24, "Continuous", "Continuous", 0.24},
        {"P-3A", kStrLineOneSideLong, 8032, 0.12, "Continuous", "P-6", 0.2},
        {"P-3B", kStrLineOneSideShort, 8033, 0.12, "Continuous", "P-1D", 0.18},
        {"P-4", kStrLineDoubleContinuous, 8024, 0.12, "Continuous", "Continuous", 0.24},
        {"P-5", kStrLineDoubleDashed, 8034, 0.12, "P-6", "P-6", 0.32},
        {"P-6", kStrLineWarning, 8035, 0.12, "P-6", "Continuous", 0.08},
        {"P-6a", P6aDescriptionId(), 8098, 0.12, "P-6a", "Continuous", 0.14},
        {"P-7A", kStrLineEdgeDashedWide, 8036, 0.24, "P-7A", "Continuous", 0.12},
        {"P-7B", kStrLineEdgeContinuousWide, 8037, 0.24, "P-7B", "Continuous", 0.24},
        {"P-7C", kStrLineEdgeDashedTight, 8040, 0.12, "P-7C", "Continuous", 0.06},
        {"P-7D", kStrLineEdgeContinuousTight, 8039, 0.12, "P-7D", "Continuous", 0.12},
        {"P-12", kStrLineAbsoluteStop, 8106, 0.5, "P-12", "Continuous", 0.12},
        {"P-13", kStrLineStopTriangles, 8105, 0, "P-13", "Continuous", 0.2625},
        {"P-14", kStrLineStopRectangles, 8107, 0.5, "P-14", "Continuous", 0.375},
        {"P-19", kStrLineStoppingPlace, 8041, 0.24, "P-19", "Continuous", 0.12},
        {"P-25", kStrLineSpeedBreaker, 8109, 0, "P-25", "Continuous", 0.232},
    }};
}

// These must match the table's symbols exactly, including case. The linetypes cannot tell a pair:
// "P-2A" and "P-4" both have "Continuous" twice, yet only "P-4" is drawn as two lines.
constexpr std::array<std::string_view, 4> kTwoLineSymbols = {"P-3A", "P-3B", "P-4", "P-5"};

}  // namespace

std::vector<M_Linetype> BuildLineCatalogue()
{
    std::vector<M_Linetype> catalogue;
    for (const CatalogueRow& row : CatalogueRows()) {
        // Designated initialisers have to follow the order in which M_Linetype declares its
        // fields.
        catalogue.push_back({
            .symbol = row.symbol,
            .description = LoadResourceString(row.descriptionId),
            .areaPerMetre = row.areaPerMetre,
            .linetype = row.linetype,
            .secondLinetype = row.secondLinetype,
            .iconId = row.iconId,
            .width = row.width,
        });
    }
    return catalogue;
}

M_Linetype LineCatalogueEntry(const std::vector<M_Linetype>& catalogue, int row)
{
    // The negative test comes before the cast to an unsigned index, where -1, a list's "no
    // selection", would turn into a huge number.
    if (row < 0 || row >= static_cast<int>(catalogue.size()))
        throw std::out_of_range("line catalogue row " + std::to_string(row));
    return catalogue[static_cast<std::size_t>(row)];
}

bool IsTwoLineType(const M_Linetype& entry)
{
    return std::ranges::find(kTwoLineSymbols, entry.symbol) != kTwoLineSymbols.end();
}
