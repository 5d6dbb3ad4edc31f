#pragma once

#include <vector>

#include "platform/db/object_id.h"

// Two red diagonals across the entity's axis-aligned extents, appended to model space; their
// ids (none when the entity cannot be opened).
std::vector<ZcDbObjectId> CrossOutEntity(ZcDbObjectId entityId);
