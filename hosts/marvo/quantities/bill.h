#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/marvo/quantities/plan_contents.h"

// Quantities in hundredths: the attributes are written with two decimals and are summed exactly.
using Hundredths = long long;

// A quantity as an attribute writes it ("12", "12.5", "12.50"); nullopt for anything else, a
// third decimal included.
std::optional<Hundredths> ParseQuantity(std::string_view text);
std::string FormatQuantity(Hundredths value);

enum class Section { kLines, kArrows, kBoards, kSignalHeads, kPosts, kInfoTables };

// One code of one destination with its totals.
struct BillRow {
    std::string destination;
    Section section;
    std::string code, variant;  // variant: an arrow's length variant, a board's or a table's size
    int count = 0;
    std::optional<Hundredths> length, area;
};

// What the bill lists beside the totals; nothing in the plan is left out silently.
enum class Finding { kUnreadable, kWithoutDescription, kWithoutElement, kLengthDiffers };

struct BillFinding {
    Finding kind;
    std::string handle;
    std::string code;
    std::string detail;  // the attribute and value at fault, or the two lengths
};

struct Bill {
    std::vector<BillRow> rows;  // by destination (Deleted last), section, code, variant
    std::vector<BillFinding> findings;
    bool hasUnreadable() const;
};

// The display texts of Existing, Designed, Temporary and Deleted in the build's language, and
// the text of an element whose destination cannot be told.
struct DestinationTexts {
    std::array<std::string, 4> names;
    std::string unknown;
};

Bill MakeBill(const PlanContents& plan, const DrawingSettings& settings,
              const DestinationTexts& destinations);
