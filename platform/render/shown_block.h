#pragma once

#include "platform/db/object_id.h"

class ZcDbEntity;

// The block an entity shows: an insert's block, or the picture block a dimension names (its
// group 2). Null for other entities and for a name no block has.
ZcDbObjectId BlockShownBy(const ZcDbEntity& entity);
