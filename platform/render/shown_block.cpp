/*
 * Finds the block behind an entity, directly for a block reference and through a name lookup in
 * the block table for a carried DIMENSION.
 */
#include "platform/render/shown_block.h"

#include <string>

#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/carried_object.h"
#include "platform/db/database.h"
#include "platform/db/object_pointer.h"

ZcDbObjectId BlockShownBy(const ZcDbEntity& entity)
{
    if (const auto* reference = ZcDbBlockReference::cast(&entity)) return reference->blockTableRecord();
    const auto* carried = ZcDbCarriedEntity::cast(&entity);
    if (!carried || carried->dxfName() != "DIMENSION" || !entity.database()) return {};
    for (const auto& t : carried->carriedTags()) {
        // The first group 2 decides: if the table cannot be opened or lacks that name, no later
        // tag is tried.
        if (t.tag.code != 2) continue;
        const ZcDbObjectPointer<ZcDbBlockTable> blocks(entity.database()->blockTableId(), ZcDb::kForRead);
        ZcDbObjectId id;
        if (blocks && blocks->getAt(std::string(t.tag.value), id) == Zcad::eOk) return id;
        return {};
    }
    return {};
}
