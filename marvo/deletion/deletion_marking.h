#pragma once

#include <vector>

#include "platform/db/object_id.h"

// Marks the block references as deleted, in order: each goes to the Deleted layer; a
// description gets the Deleted text in its destination attribute, any other element is crossed
// out. A reference that cannot be opened is skipped.
void MarkAsDeleted(const std::vector<ZcDbObjectId>& references);
