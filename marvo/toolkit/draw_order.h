#pragma once

#include "platform/db/object_id.h"

class ZcDbBlockTableRecord;

// Draws the entity above every other entity of the block (open for write), creating the block's
// draw-order table when it has none.
void MoveToTop(ZcDbBlockTableRecord& block, ZcDbObjectId entityId);
