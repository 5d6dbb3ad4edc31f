#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/db/object_id.h"
#include "platform/render/extents_sink.h"

class ZcDbDatabase;

// Where the model space's top-level entities lie, for drawing and picking only what is near a
// box. Each entity is kept with a box that holds everything it paints (BoundsSink); entities that
// paint nothing when the index is built (hidden layers, kinds without a picture) are kept without
// one and every query returns them, so turning a layer on never loses them. It follows the
// drawing's changes through update(), at a cost in proportion to what changed.
class EntityIndex {
public:
    EntityIndex() = default;
    static EntityIndex Build(const ZcDbDatabase& db);

    // The objects named changed, were added or went (undo): model-space entities and the
    // attributes of block references get their boxes again. A new draw order, a layer switched,
    // or more changes than the grid can carry build the index anew.
    void update(const ZcDbDatabase& db, std::span<const ZcDbObjectId> changed);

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
    // The model-space entity whose box a change of the object moves; null for other objects.
    static ZcDbObjectId topLevelEntityOf(ZcDbObjectId id, ZcDbObjectId modelSpace);
    // The index of the entity's entry; entries_.size() when it has none.
    std::uint32_t positionOf(ZcDbObjectId id);
    CellRange cellsOf(const Box2d& box) const;
    // Adds to out the entries listed in the cells the box covers.
    void collectCells(const Box2d& box, std::vector<std::uint32_t>& out) const;

    std::vector<Entry> entries_;  // in draw order
    // Entries tried by every query: without a box, covering too many cells, or changed since the
    // grid was made.
    std::vector<std::uint32_t> everywhere_;
    std::vector<bool> isEverywhere_;  // by entry: listed in everywhere_
    // Where an entity's entry is: entries as built, sorted by id at the first update, and those
    // added since.
    std::vector<std::pair<ZcDbObjectId, std::uint32_t>> built_;
    std::unordered_map<ZcDbObjectId, std::uint32_t> appended_;
    Box2d area_;  // what the boxes cover
    // A uniform grid over gridArea_ (area_ when it was made): the entries of cell c are
    // cellEntries_[cellStart_[c] .. cellStart_[c + 1]).
    Box2d gridArea_;
    double cellSize_ = 1.0;
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint32_t> cellStart_, cellEntries_;
    double widestLineweightMm_ = 0.0;
};
