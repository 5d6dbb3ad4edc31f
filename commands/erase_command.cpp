/*
 * Opens each object the user selected for writing and erases it, passing over those that fail to
 * open.
 */
#include "commands/erase_command.h"

#include "commands/object_selection.h"
#include "platform/db/entity.h"
#include "platform/db/object_pointer.h"

void EraseCommand()
{
    for (const ZcDbObjectId id : AskForObjects()) {
        ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForWrite);
        if (entity.openStatus() == Zcad::eOk)
            entity->erase();
    }
}
