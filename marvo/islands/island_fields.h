#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "marvo/islands/island_parameters.h"

// A dimension's accepted values; dimensions without one take any number.
struct IslandRange {
    double min;
    double max;
};

// One dimension as the islands dialog shows it: its edit, its label, the tooltip both share,
// and the field of the record it is read into.
struct IslandField {
    int editId;
    int labelId;
    int tooltipId;
    std::variant<double IslandParameters::*, std::string IslandParameters::*> field;
    std::optional<IslandRange> range;
};

// The dimensions in the order the dialog reads them.
std::span<const IslandField> IslandFields();

