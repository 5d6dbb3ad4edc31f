#pragma once

#include <cstdint>
#include <vector>

#include "platform/db/object_id.h"
#include "platform/render/extents_sink.h"

class ZcDbDatabase;

// Where the model space's top-level entities lie, for drawing and picking only what is near a
// box. Each entity is kept with a box that holds everything it paints (BoundsSink); entities that
// paint nothing when the index is built (hidden layers, kinds without a picture) are kept without
// one and every query returns them, so turning a layer on never loses them. The index is a
// snapshot: build it again after the drawing changes.
class EntityIndex {
public:
    EntityIndex() = default;
    static EntityIndex Build(const ZcDbDatabase& db);

    // The entities whose box meets the given one, and those without a box, in draw order.
    std::vector<ZcDbObjectId> query(const Box2d& box) const;
    std::size_t size() const { return entries_.size(); }
    // What the entities with a box cover together: the drawing's extents, generously.
    const Box2d& bounds() const { return area_; }
    // The widest lineweight any entity strokes with (millimetres on paper): a query for a picture
    // grows its window by half of it.
    double widestLineweightMm() const { return widestLineweightMm_; }

private:
    struct Entry {
        ZcDbObjectId id;
        Box2d box;
    };
    struct CellRange {
        int firstColumn, firstRow, lastColumn, lastRow;
    };
    void placeInGrid();
    CellRange cellsOf(const Box2d& box) const;
    // Adds to out the entries listed in the cells the box covers.
    void collectCells(const Box2d& box, std::vector<std::uint32_t>& out) const;

    std::vector<Entry> entries_;  // in draw order
    // Entries outside the grid, tried by every query: without a box, or covering too many cells.
    std::vector<std::uint32_t> everywhere_;
    // A uniform grid: the entries of cell c are cellEntries_[cellStart_[c] .. cellStart_[c + 1]).
    Box2d area_;
    double cellSize_ = 1.0;
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint32_t> cellStart_, cellEntries_;
    double widestLineweightMm_ = 0.0;
};
