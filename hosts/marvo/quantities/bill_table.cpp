/*
 * Lays out a Bill as rows of ready text, so that the writers need no knowledge of quantities.
 * MakeBillTable copies the bill's rows in their order, closes each run of the same destination and
 * section with a total, and puts the findings last. Texts come from LoadResourceString, so the
 * strings must be available before anything here is called. Cells are filled by position, in the
 * order of BillColumnIndex.
 */
#include "hosts/marvo/quantities/bill_table.h"

#include "marvo/resources/resource_ids.h"
#include "platform/sys/resources.h"

using namespace ResId;

// Must keep the order of BillColumnIndex, as do the cell lists below: a column moved in one place
// only would put values under the wrong title.
const std::array<BillColumn, kBillColumns> kBillColumnTable = {{
    {kStrQtyDestination, false},
    {kStrQtyElement, false},
    {kStrQtyCode, false},
    {kStrQtyVariant, false},
    {kStrQtyCount, true},
    {kStrQtyLength, true},
    {kStrQtyArea, true},
    {kStrQtyHandle, false},
    {kStrQtyNote, false},
}};

namespace {

// Indexed by the enum's value, so the ids must stand in the order of Section, and a new section
// needs its id here.
int SectionTitleId(Section section)
{
    constexpr int kIds[] = {kStrQtyLines, kStrQtyArrows, kStrQtyBoards, kStrQtySignalHeads,
                            kStrQtyPosts, kStrQtyInfoTables};
    return kIds[static_cast<int>(section)];
}

// Depends on the order of Finding in the same way.
int FindingTitleId(Finding finding)
{
    constexpr int kIds[] = {kStrQtyUnreadable, kStrQtyWithoutDescription, kStrQtyWithoutElement,
                            kStrQtyLengthDiffers};
    return kIds[static_cast<int>(finding)];
}

// A quantity that is absent gives a blank cell, which keeps it apart from a measured zero.
std::string Optional(const std::optional<Hundredths>& value)
{
    return value ? FormatQuantity(*value) : std::string();
}

BillCells RowCells(const BillRow& row)
{
    return {row.destination, LoadResourceString(SectionTitleId(row.section)), row.code, row.variant,
            std::to_string(row.count), Optional(row.length), Optional(row.area), {}, {}};
}

// Adds up the rows of one destination and section.
struct Total {
    int count = 0;
    // Stay empty until a row brings a value: lengths of 1250, none and 300 add up to 1550, while
    // rows without any length leave the total blank.
    std::optional<Hundredths> length, area;

    void add(const BillRow& row)
    {
        count += row.count;
        if (row.length) length = length.value_or(0) + *row.length;
        if (row.area) area = area.value_or(0) + *row.area;
    }
    BillCells cells(const BillRow& row) const
    {
        return {row.destination, LoadResourceString(SectionTitleId(row.section)),
                LoadResourceString(kStrQtyTotal), {}, std::to_string(count), Optional(length),
                Optional(area), {}, {}};
    }
};

}  // namespace

BillTable MakeBillTable(const Bill& bill)
{
    BillTable table;
    table.title = LoadResourceString(kStrQtyTitle);
    for (std::size_t i = 0; i < kBillColumns; ++i)
        table.columns[i] = LoadResourceString(kBillColumnTable[i].titleId);
    std::size_t first = 0;  // the first row of the destination and section
    for (std::size_t i = 0; i < bill.rows.size(); ++i) {
        const BillRow& row = bill.rows[i];
        table.lines.push_back({LineKind::kRow, RowCells(row)});
        // The size is compared first, which keeps rows[i + 1] within the vector. Only neighbours
        // are compared, so rows of one section must stand together to share a total.
        const bool last = i + 1 == bill.rows.size() ||
                          bill.rows[i + 1].destination != row.destination ||
                          bill.rows[i + 1].section != row.section;
        if (!last) continue;
        Total total;
        // Leaves first at i + 1, the start of the next run. With two rows of lines and then one of
        // posts, the totals cover rows 0 to 1 and row 2.
        for (; first <= i; ++first) total.add(bill.rows[first]);
        table.lines.push_back({LineKind::kTotal, total.cells(row)});
    }
    // The finding's title takes the destination column, where ReportFindings looks for it.
    for (const BillFinding& f : bill.findings)
        table.lines.push_back({LineKind::kFinding,
                               {LoadResourceString(FindingTitleId(f.kind)), {}, f.code, {}, {}, {},
                                {}, f.handle, f.detail}});
    return table;
}

DestinationTexts BuildDestinationTexts()
{
    return {{LoadResourceString(kStrExisting), LoadResourceString(kStrDesigned),
             LoadResourceString(kStrTemporary), LoadResourceString(kStrDeleted)},
            LoadResourceString(kStrQtyNoDestination)};
}
