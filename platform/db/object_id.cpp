/*
 * Answers questions about an object id through its slot, giving false, an empty handle or nullptr
 * when there is no slot.
 */
#include "platform/db/object_id.h"

#include "platform/db/object_slot.h"

const ZcDbObjectId ZcDbObjectId::kNull;

bool ZcDbObjectId::isValid() const
{
    return slot_ && slot_->object;
}

bool ZcDbObjectId::isErased() const
{
    return isValid() && slot_->object->isErased();
}

ZcDbHandle ZcDbObjectId::handle() const
{
    return slot_ ? slot_->handle : ZcDbHandle();
}

ZcDbDatabase* ZcDbObjectId::database() const
{
    return slot_ ? slot_->database : nullptr;
}
