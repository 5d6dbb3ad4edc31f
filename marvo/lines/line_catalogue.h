#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One marking line of the catalogue: how a marked stretch is drawn and how much paint it takes.
struct M_Linetype {
    std::string symbol;       // the regulation's code, "P-1A"
    std::string description;  // display name in the build's language
    double areaPerMetre = 1.0;          // m² of paint per running metre
    std::string linetype = "Continuous";
    std::string secondLinetype = "Continuous";  // two-line types: the line on the picked side
    std::uint32_t iconId = 0;
    double width = 0.0;  // constant width of the drawn polyline, metres
};

// The 22 marking lines in list order: a row's index is also its image index. The descriptions
// are loaded from the string table now, in the running build's language.
std::vector<M_Linetype> BuildLineCatalogue();

// A copy of the entry of a list row; throws std::out_of_range for a row outside the catalogue.
M_Linetype LineCatalogueEntry(const std::vector<M_Linetype>& catalogue, int row);

// Drawn as two parallel lines instead of the marked stretch.
bool IsTwoLineType(const M_Linetype& entry);
