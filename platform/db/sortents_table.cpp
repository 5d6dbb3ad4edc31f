/*
 * Computes and changes the draw order of a block's entities through sort handles.
 * getFullDrawOrder() sorts the entities by handle, with entries_ overriding an entity's own;
 * reorder() starts from that order, moves the chosen entities to one end and rebuilds entries_
 * from the result. Only entities whose sort handle differs from their own get an entry.
 */
#include "platform/db/sortents_table.h"

#include <algorithm>
#include <unordered_map>

#include "platform/db/block_table.h"
#include "platform/db/object_slot.h"

ZCRX_DEFINE_MEMBERS(ZcDbSortentsTable, ZcDbObject)

Zcad::ErrorStatus ZcDbSortentsTable::getFullDrawOrder(std::vector<ZcDbObjectId>& ids) const
{
    ids.clear();
    // The block is usually open for write by the caller: its entity list is read directly.
    const auto* block =
        block_.isValid() ? ZcDbBlockTableRecord::cast(block_.slot()->object.get()) : nullptr;
    if (!block)
        return Zcad::eNullObjectId;
    std::unordered_map<ZcDbObjectId, ZcDbHandle> sortHandle;
    // If an entity has several entries, the last one wins.
    for (const Entry& e : entries_)
        sortHandle[e.entity] = e.sortHandle;
    std::vector<std::pair<ZcDbHandle, ZcDbObjectId>> keyed;
    for (const ZcDbObjectId& id : block->entityIds()) {
        if (id.isErased())
            continue;
        const auto it = sortHandle.find(id);
        keyed.emplace_back(it == sortHandle.end() ? id.handle() : it->second, id);
    }
    // Stable, so entities with equal sort handles keep the block's own order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& k : keyed)
        ids.push_back(k.second);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSortentsTable::reorder(const std::vector<ZcDbObjectId>& moved, bool toTop)
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    std::vector<ZcDbObjectId> order;
    if (const auto es = getFullDrawOrder(order); es != Zcad::eOk)
        return es;
    // An entity that is erased or not in the block fails the whole call, before entries_ is
    // touched.
    for (const ZcDbObjectId& id : moved)
        if (std::find(order.begin(), order.end(), id) == order.end())
            return Zcad::eInvalidInput;
    std::vector<ZcDbObjectId> rest;
    for (const ZcDbObjectId& id : order)
        if (std::find(moved.begin(), moved.end(), id) == moved.end())
            rest.push_back(id);
    order = toTop ? rest : moved;
    order.insert(order.end(), toTop ? moved.begin() : rest.begin(), toTop ? moved.end() : rest.end());
    // The entities' own handles, ascending, handed out in the new order.
    std::vector<ZcDbHandle> handles;
    for (const ZcDbObjectId& id : order)
        handles.push_back(id.handle());
    std::sort(handles.begin(), handles.end());
    entries_.clear();
    // With handles 10, 11, 12 and 10 moved to the top, the order is 11, 12, 10 and the entries are
    // 11 to 10, 12 to 11 and 10 to 12.
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].handle() != handles[i])
            entries_.push_back({order[i], handles[i]});
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSortentsTable::moveToTop(const std::vector<ZcDbObjectId>& ids)
{
    return reorder(ids, true);
}

Zcad::ErrorStatus ZcDbSortentsTable::moveToBottom(const std::vector<ZcDbObjectId>& ids)
{
    return reorder(ids, false);
}
