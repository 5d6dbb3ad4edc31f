#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One signal head of the catalogue.
struct M_RoadSign {
    std::string symbol;  // the head's code, also its block name and template file name
    std::uint32_t iconId = 0;
};

// The 30 signal heads in list order: a row's index is also its image index. s_c4 and s_c5
// show the same icon.
std::vector<M_RoadSign> BuildSignalCatalogue();
