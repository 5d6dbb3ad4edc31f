#pragma once

#include <array>
#include <string>
#include <vector>

#include "hosts/marvo/quantities/bill.h"

// The bill as the one table every output shows, its texts in the build's language (the loaded
// plug-in's strings): the totals by destination, each section closed by its total, then what
// the plan leaves unclear.

// The columns, in order.
enum BillColumnIndex : std::size_t {
    kDestinationColumn, kElementColumn, kCodeColumn, kVariantColumn, kCountColumn,
    kLengthColumn, kAreaColumn, kHandleColumn, kNoteColumn, kBillColumns
};
using BillCells = std::array<std::string, kBillColumns>;

struct BillColumn {
    int titleId;
    bool number;  // aligned to the right
};
extern const std::array<BillColumn, kBillColumns> kBillColumnTable;

enum class LineKind { kRow, kTotal, kFinding };

struct BillLine {
    LineKind kind;
    BillCells cells;
};

struct BillTable {
    std::string title;  // "Bill of quantities"
    BillCells columns;
    std::vector<BillLine> lines;
};

BillTable MakeBillTable(const Bill& bill);

// The destination texts of the build's language.
DestinationTexts BuildDestinationTexts();
