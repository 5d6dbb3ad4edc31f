#include "platform/render/entity_index.h"

#include <algorithm>
#include <cmath>

#include "platform/db/database.h"
#include "platform/db/object.h"
#include "platform/render/bounds_sink.h"
#include "platform/render/drawing_styles.h"
#include "platform/render/drawing_walker.h"

namespace {

// About two entities to a cell on an evenly spread plan; the grid never grows past this many
// cells a side, and an entity covering more cells than this is returned by every query instead.
constexpr double kEntitiesPerCell = 2.0;
constexpr int kMostCellsASide = 2048;
constexpr int kMostCellsPerEntry = 64;

}  // namespace

EntityIndex EntityIndex::Build(const ZcDbDatabase& db)
{
    const ZcDbViewReading reading;
    EntityIndex index;
    DrawingStyles styles(db, {0, 0, 0});
    BoundsSink sink;
    DrawingWalker walker(styles, sink);
    const std::vector<ZcDbObjectId> ids = BlockDrawOrder(db.modelSpaceId());
    index.entries_.reserve(ids.size());
    for (const ZcDbObjectId& id : ids) {
        walker.drawEntities({&id, 1});
        index.entries_.push_back({id, sink.takeBox()});
    }
    index.widestLineweightMm_ = sink.widestLineweightMm();
    index.placeInGrid();
    return index;
}

void EntityIndex::placeInGrid()
{
    std::size_t bounded = 0;
    for (const Entry& entry : entries_) {
        if (entry.box.empty) continue;
        area_.add({entry.box.minX, entry.box.minY});
        area_.add({entry.box.maxX, entry.box.maxY});
        ++bounded;
    }
    const double side = std::max(area_.width(), area_.height());
    if (bounded > 0 && side > 0) {
        const double evenCell = std::sqrt(std::max(area_.width() * area_.height(), side * side / bounded) *
                                          kEntitiesPerCell / bounded);
        cellSize_ = std::max(evenCell, side / kMostCellsASide);
    }
    columns_ = bounded ? static_cast<int>(area_.width() / cellSize_) + 1 : 0;
    rows_ = bounded ? static_cast<int>(area_.height() / cellSize_) + 1 : 0;

    // Counted first, then filled: one array for all cells.
    std::vector<std::uint32_t> counts(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
    std::vector<bool> inGrid(entries_.size(), false);
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        const Box2d& box = entries_[i].box;
        const CellRange cells = box.empty ? CellRange{} : cellsOf(box);
        const long covered = static_cast<long>(cells.lastColumn - cells.firstColumn + 1) *
                             (cells.lastRow - cells.firstRow + 1);
        if (box.empty || covered > kMostCellsPerEntry) {
            everywhere_.push_back(i);
            continue;
        }
        inGrid[i] = true;
        for (int row = cells.firstRow; row <= cells.lastRow; ++row)
            for (int column = cells.firstColumn; column <= cells.lastColumn; ++column)
                ++counts[static_cast<std::size_t>(row) * columns_ + column + 1];
    }
    for (std::size_t c = 1; c < counts.size(); ++c) counts[c] += counts[c - 1];
    cellStart_ = counts;
    cellEntries_.resize(counts.back());
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        if (!inGrid[i]) continue;
        const CellRange cells = cellsOf(entries_[i].box);
        for (int row = cells.firstRow; row <= cells.lastRow; ++row)
            for (int column = cells.firstColumn; column <= cells.lastColumn; ++column)
                cellEntries_[counts[static_cast<std::size_t>(row) * columns_ + column]++] = i;
    }
}

EntityIndex::CellRange EntityIndex::cellsOf(const Box2d& box) const
{
    const auto cell = [this](double offset, int count) {
        return static_cast<int>(std::clamp(std::floor(offset / cellSize_), 0.0, count - 1.0));
    };
    return {cell(box.minX - area_.minX, columns_), cell(box.minY - area_.minY, rows_),
            cell(box.maxX - area_.minX, columns_), cell(box.maxY - area_.minY, rows_)};
}

void EntityIndex::collectCells(const Box2d& box, std::vector<std::uint32_t>& out) const
{
    if (columns_ == 0 || !box.meets(area_)) return;
    const CellRange cells = cellsOf(box);
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        const std::size_t rowStart = static_cast<std::size_t>(row) * columns_;
        for (std::uint32_t k = cellStart_[rowStart + cells.firstColumn];
             k < cellStart_[rowStart + cells.lastColumn + 1]; ++k)
            if (entries_[cellEntries_[k]].box.meets(box)) out.push_back(cellEntries_[k]);
    }
}

std::vector<ZcDbObjectId> EntityIndex::query(const Box2d& box) const
{
    std::vector<std::uint32_t> found;
    for (const std::uint32_t i : everywhere_)
        if (entries_[i].box.empty || entries_[i].box.meets(box)) found.push_back(i);
    collectCells(box, found);
    // An entry listed in several cells is found once per cell; its rank is its draw order.
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<ZcDbObjectId> ids;
    ids.reserve(found.size());
    for (const std::uint32_t i : found) ids.push_back(entries_[i].id);
    return ids;
}
