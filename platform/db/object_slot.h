#pragma once

#include <memory>

#include "platform/db/handle.h"
#include "platform/db/object.h"

// The database's record of one handle: what an object id points to. A slot without an object is a
// handle that was referred to but not (yet) defined.
struct ZcDbObjectSlot {
    ZcDbDatabase* database = nullptr;
    ZcDbHandle handle;
    std::unique_ptr<ZcDbObject> object;
};
