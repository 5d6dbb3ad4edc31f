#pragma once

#include <string>
#include <vector>

#include "platform/db/object_id.h"
#include "platform/ge/point3d.h"
#include "platform/ge/vector3d.h"

// Where a reference goes: position and rotation in the object system of its normal, as a
// reference keeps them; scaled alike along its three axes.
struct BlockPlacement {
    ZcGePoint3d position;
    ZcGeVector3d normal{0, 0, 1};
    double rotation = 0.0;
    double scale = 1.0;
};

// The block's attribute definitions that give its references an attribute (the non-constant
// ones), in the block's order.
std::vector<ZcDbObjectId> AttributeDefinitionsOf(ZcDbObjectId blockId);

// A new reference to the block in model space, with an attribute for each of
// AttributeDefinitionsOf(blockId) placed with it, the values given in that order (a definition
// beyond them keeps its default). Null when model space takes no reference.
ZcDbObjectId InsertBlockReference(ZcDbObjectId blockId, const BlockPlacement& placement,
                                  const std::vector<std::string>& values);
