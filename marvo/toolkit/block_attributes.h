#pragma once

#include <string>

#include "platform/db/block_reference.h"
#include "platform/db/object_pointer.h"
#include "platform/ge/point3d.h"
#include "platform/ge/scale3d.h"

class ZcDbAttributeDefinition;
class ZcDbEntity;

using BlockReference = ZcDbObjectPointer<ZcDbBlockReference>;

// A new reference to the block, appended to model space and open for write, with an attribute
// for every non-constant attribute definition of the block. Not open when the block does not
// exist or the reference cannot be appended.
BlockReference InsertBlockWithAttributes(const std::string& name, const ZcGePoint3d& position,
                                         const ZcGeScale3d& scale, double rotation);

// Gives every non-constant attribute tagged exactly `tag` (case counts) the value.
void SetAttributeByTag(const ZcDbBlockReference& reference, const std::string& tag,
                       const std::string& value);

// The entity as an attribute definition, or nullptr when it is something else.
const ZcDbAttributeDefinition* AsAttributeDefinition(const ZcDbEntity* entity);
