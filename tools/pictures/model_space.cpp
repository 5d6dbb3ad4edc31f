/*
 * Appends through a write-opened model space; an entity that is refused stays with the unique_ptr
 * and is deleted.
 */
#include "tools/pictures/model_space.h"

#include "platform/db/block_table.h"
#include "platform/db/object_pointer.h"

void AddToModelSpace(ZcDbDatabase& database, std::unique_ptr<ZcDbEntity> entity)
{
    ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(database.modelSpaceId(), ZcDb::kForWrite);
    if (modelSpace->appendZcDbEntity(entity.get()) == Zcad::eOk)
        entity.release()->close();
}
