/*
 * Prints a listing of each selected entity that opens for read, one after another, and passes over
 * those that do not.
 */
#include "commands/list_command.h"

#include "commands/entity_listing.h"
#include "commands/object_selection.h"
#include "platform/db/entity.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/output.h"

void ListCommand()
{
    for (const ZcDbObjectId id : AskForObjects())
        if (const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead); entity.openStatus() == Zcad::eOk)
            zcutPrintf("%s", EntityListing(*entity.object()).c_str());
}
