#pragma once

#include <vector>

#include "platform/db/object.h"

// The draw order of one block's entities. Each entity is drawn in the order of its sort handle:
// its own handle unless the table gives another. The sort handles of a block are a permutation of
// its entities' handles, as drawing files expect.
class ZcDbSortentsTable : public ZcDbObject {
    ZCRX_DECLARE_MEMBERS(ZcDbSortentsTable)
public:
    struct Entry {
        ZcDbObjectId entity;
        ZcDbHandle sortHandle;

        bool operator==(const Entry&) const = default;
    };

    ZcDbSortentsTable() = default;

    ZcDbObjectId blockId() const { return block_; }
    void setBlockId(ZcDbObjectId id) { block_ = id; }

    // Moves the entities (in the order given) above every other entity of the block.
    Zcad::ErrorStatus moveToTop(const std::vector<ZcDbObjectId>& ids);
    Zcad::ErrorStatus moveToBottom(const std::vector<ZcDbObjectId>& ids);
    // The block's entities (not erased) from first drawn to last drawn.
    Zcad::ErrorStatus getFullDrawOrder(std::vector<ZcDbObjectId>& ids) const;

    const std::vector<Entry>& entries() const { return entries_; }
    void appendEntryFromFile(ZcDbObjectId entity, ZcDbHandle sortHandle)
    {
        entries_.push_back({entity, sortHandle});
    }

protected:
    ZcDbSortentsTable(const ZcDbSortentsTable&) = default;

private:
    friend struct DxfAccess;
    Zcad::ErrorStatus reorder(const std::vector<ZcDbObjectId>& ids, bool toTop);
    ZcDbObjectId block_;
    std::vector<Entry> entries_;
};
