/*
 * Finds the model space entities that may show in a given box, without drawing the whole model.
 * Build draws each entity alone into a sink that records bounds and spreads the boxes over a
 * uniform grid. Later changes do not touch the grid: update measures the changed entities again
 * and lists them in everywhere_, which query tests beside the grid cells. The grid and the lists
 * refer to entities by position in entries_, and that position is also the draw order, so entries
 * must not be removed or moved between builds.
 */
#include "platform/render/entity_index.h"

#include <algorithm>
#include <cmath>

#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "platform/db/layer_table.h"
#include "platform/db/object.h"
#include "platform/db/object_slot.h"
#include "platform/db/sortents_table.h"
#include "platform/render/bounds_sink.h"
#include "platform/render/drawing_styles.h"
#include "platform/render/drawing_walker.h"

namespace {

// About two entities to a cell on an evenly spread plan; the grid never grows past this many
// cells a side, and an entity covering more cells than this is returned by every query instead.
constexpr double kEntitiesPerCell = 2.0;
constexpr int kMostCellsASide = 2048;
constexpr int kMostCellsPerEntry = 64;
// Changed entries are tried by every query; past this many (or an eighth of all) the grid is
// made again.
constexpr std::size_t kMostChangedEntries = 1024;

}  // namespace

EntityIndex EntityIndex::Build(const ZcDbDatabase& db)
{
    const ZcDbViewReading reading;
    EntityIndex index;
    // The colour does not matter here, as only boxes and the widest lineweight are taken from the
    // sink.
    DrawingStyles styles(db, {0, 0, 0});
    BoundsSink sink;
    DrawingWalker walker(styles, sink);
    const std::vector<ZcDbObjectId> ids = BlockDrawOrder(db.modelSpaceId());
    index.entries_.reserve(ids.size());
    for (const ZcDbObjectId& id : ids) {
        // One entity per call, so that the box taken next belongs to it alone. The shared walker
        // keeps the draw order of nested blocks from one entity to the next.
        walker.drawEntities({&id, 1});
        // An entity that draws nothing gets an entry too, which keeps positions equal to draw
        // order.
        index.entries_.push_back({id, sink.takeBox()});
    }
    index.widestLineweightMm_ = sink.widestLineweightMm();
    index.placeInGrid();
    return index;
}

ZcDbObjectId EntityIndex::topLevelEntityOf(ZcDbObjectId id, ZcDbObjectId modelSpace)
{
    // Two steps up at most: an attribute belongs to its block reference.
    for (int level = 0; level < 2 && id.isValid(); ++level) {
        const ZcDbObject* object = id.slot()->object.get();
        // An object inside a block definition ends here on its second step, where the owner is a
        // block record and not an entity.
        if (!ZcDbEntity::cast(object))
            return {};
        // For an attribute the first pass fails this test and moves up to the block reference,
        // whose owner is the model space; the reference's id is returned.
        if (object->ownerId() == modelSpace)
            return id;
        id = object->ownerId();
    }
    return {};
}

void EntityIndex::update(const ZcDbDatabase& db, std::span<const ZcDbObjectId> changed)
{
    const ZcDbViewReading reading;
    const auto rebuilt = [&] {
        *this = Build(db);
    };
    // With 2000 entries the limit is 1024 changes, with 80000 it is 10000.
    if (changed.size() > std::max(kMostChangedEntries, entries_.size() / 8))
        return rebuilt();
    // A new draw order, or a layer turned on whose entities had no box when the index was made.
    for (const ZcDbObjectId id : changed)
        if (id.isValid() && (ZcDbSortentsTable::cast(id.slot()->object.get()) ||
                             ZcDbLayerTableRecord::cast(id.slot()->object.get())))
            return rebuilt();
    DrawingStyles styles(db, {0, 0, 0});
    BoundsSink sink;
    DrawingWalker walker(styles, sink);
    for (const ZcDbObjectId object : changed) {
        const ZcDbObjectId id = topLevelEntityOf(object, db.modelSpaceId());
        if (id.isNull())
            continue;
        walker.drawEntities({&id, 1});
        const Box2d box = sink.takeBox();
        const std::uint32_t i = positionOf(id);
        // A position equal to the size marks an unknown entity. It goes at the end, drawn last,
        // and isEverywhere_ grows with it to stay parallel to entries_.
        if (i == entries_.size()) {
            appended_.emplace(id, i);
            entries_.push_back({id, box});
            isEverywhere_.push_back(false);
        }
        // Grid cells may still list the entry under its old place. That does no harm, because
        // collectCells tests the current box, and everywhere_ covers the new place.
        entries_[i].box = box;
        // The flag keeps an entity that changes repeatedly from being listed again each time.
        if (!id.isErased() && !isEverywhere_[i]) {
            everywhere_.push_back(i);
            isEverywhere_[i] = true;
        }
        if (!box.empty) {
            // Only area_ grows. gridArea_ stays as built, since the cell numbers are reckoned from
            // its corner.
            area_.add({box.minX, box.minY});
            area_.add({box.maxX, box.maxY});
        }
    }
    widestLineweightMm_ = std::max(widestLineweightMm_, sink.widestLineweightMm());
    // Every query runs through this whole list, so a long one costs what the grid was meant to
    // save.
    if (everywhere_.size() > std::max(kMostChangedEntries, entries_.size() / 8))
        rebuilt();
}

std::uint32_t EntityIndex::positionOf(ZcDbObjectId id)
{
    // Sorted at the first change rather than when built: a plan only looked at never pays it.
    if (built_.empty() && !entries_.empty() && appended_.empty()) {
        built_.reserve(entries_.size());
        for (std::uint32_t i = 0; i < entries_.size(); ++i)
            built_.emplace_back(entries_[i].id, i);
        std::ranges::sort(built_);
    }
    const auto found = std::ranges::lower_bound(built_, id, {}, &std::pair<ZcDbObjectId, std::uint32_t>::first);
    if (found != built_.end() && found->first == id)
        return found->second;
    const auto appended = appended_.find(id);
    return appended != appended_.end() ? appended->second : static_cast<std::uint32_t>(entries_.size());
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
        // For 200 entities on a plan of 100 by 100 this is the root of 10000 * 2 / 200, a cell of
        // 10. The second argument of max stands in for the area when all boxes lie on one straight
        // line and the area is zero.
        const double evenCell = std::sqrt(std::max(area_.width() * area_.height(), side * side / bounded) *
                                          kEntitiesPerCell / bounded);
        cellSize_ = std::max(evenCell, side / kMostCellsASide);
    }
    gridArea_ = area_;
    // The extra cell takes boxes that touch the far edge: a width of 100 in cells of 10 gives 11
    // columns, and offset 100 falls in column 10.
    columns_ = bounded ? static_cast<int>(area_.width() / cellSize_) + 1 : 0;
    rows_ = bounded ? static_cast<int>(area_.height() / cellSize_) + 1 : 0;

    // Counted first, then filled: one array for all cells.
    std::vector<std::uint32_t> counts(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
    std::vector<bool> inGrid(entries_.size(), false);
    isEverywhere_.assign(entries_.size(), false);
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        const Box2d& box = entries_[i].box;
        const CellRange cells = box.empty ? CellRange{} : cellsOf(box);
        const long covered = static_cast<long>(cells.lastColumn - cells.firstColumn + 1) *
                             (cells.lastRow - cells.firstRow + 1);
        // An empty box has no usable coordinates, so its range above is only a placeholder and
        // emptiness is tested first.
        if (box.empty || covered > kMostCellsPerEntry) {
            everywhere_.push_back(i);
            isEverywhere_[i] = true;
            continue;
        }
        inGrid[i] = true;
        for (int row = cells.firstRow; row <= cells.lastRow; ++row)
            for (int column = cells.firstColumn; column <= cells.lastColumn; ++column)
                ++counts[static_cast<std::size_t>(row) * columns_ + column + 1];
    }
    // Each count was stored one place after its cell, so the running sum yields where each cell
    // starts. Cells holding 2, 0 and 3 entries give 0, 2, 0, 3 and then 0, 2, 2, 5.
    for (std::size_t c = 1; c < counts.size(); ++c) counts[c] += counts[c - 1];
    // Copied before the fill, which advances counts as write positions and so destroys the starts.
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
        // Clamped while still a double, so a box far outside the grid cannot overflow the int. The
        // count must be at least 1, or the upper bound falls below the lower.
        return static_cast<int>(std::clamp(std::floor(offset / cellSize_), 0.0, count - 1.0));
    };
    return {cell(box.minX - gridArea_.minX, columns_), cell(box.minY - gridArea_.minY, rows_),
            cell(box.maxX - gridArea_.minX, columns_), cell(box.maxY - gridArea_.minY, rows_)};
}

void EntityIndex::collectCells(const Box2d& box, std::vector<std::uint32_t>& out) const
{
    // Clamping would place a box lying outside the grid in its edge cells, so such a box is turned
    // away first.
    if (columns_ == 0 || !box.meets(gridArea_)) return;
    const CellRange cells = cellsOf(box);
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        const std::size_t rowStart = static_cast<std::size_t>(row) * columns_;
        // Neighbouring cells of a row lie side by side in cellEntries_, so one run covers them
        // all. The extra last element of cellStart_ gives the final cell its end.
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
    // Removes only adjacent duplicates, and so depends on the sort.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<ZcDbObjectId> ids;
    ids.reserve(found.size());
    for (const std::uint32_t i : found) ids.push_back(entries_[i].id);
    return ids;
}
