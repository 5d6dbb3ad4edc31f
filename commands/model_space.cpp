/*
 * Puts new entities into the working drawing and finds the normal of the user's plane.
 */
#include "commands/model_space.h"

#include "commands/world_points.h"
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "platform/db/object_pointer.h"

ZcDbObjectId AddToModelSpace(ZcDbEntity* entity)
{
    ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(zcdbWorkingDatabase()->modelSpaceId(), ZcDb::kForWrite);
    ZcDbObjectId id;
    if (modelSpace.openStatus() != Zcad::eOk || modelSpace->appendZcDbEntity(id, entity) != Zcad::eOk) {
        // The block owns the entity only after a successful append; until then it is this
        // function's to delete.
        delete entity;
        return {};
    }
    entity->close();
    return id;
}

ZcGeVector3d UserNormal()
{
    // Subtracting the converted origin cancels the user system's offset and leaves a direction.
    const ads_point origin = {0, 0, 0}, up = {0, 0, 1};
    return InWorld(up) - InWorld(origin);
}
