/*
 * Puts a block reference into model space and then gives it an attribute for each non-constant
 * definition of its block. Definitions and values are matched by position alone, so whoever
 * collects the values must walk AttributeDefinitionsOf in the same order. The reference enters the
 * drawing first and is reopened for write, and its attributes are appended to it there.
 */
#include "commands/block_insertion.h"

#include <memory>

#include "commands/model_space.h"
#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/object_pointer.h"

std::vector<ZcDbObjectId> AttributeDefinitionsOf(ZcDbObjectId blockId)
{
    std::vector<ZcDbObjectId> definitions;
    const ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForRead);
    if (!block)
        return definitions;
    for (const ZcDbObjectId id : block->entityIds()) {
        const ZcDbObjectPointer<ZcDbAttributeDefinition> definition(id, ZcDb::kForRead);
        if (definition && !definition->isConstant())
            definitions.push_back(id);
    }
    return definitions;
}

ZcDbObjectId InsertBlockReference(ZcDbObjectId blockId, const BlockPlacement& placement,
                                  const std::vector<std::string>& values)
{
    auto* made = new ZcDbBlockReference(placement.position, blockId);
    made->setNormal(placement.normal);
    made->setRotation(placement.rotation);
    made->setScaleFactors(ZcGeScale3d(placement.scale));
    const ZcDbObjectId id = AddToModelSpace(made);
    ZcDbObjectPointer<ZcDbBlockReference> reference(id, ZcDb::kForWrite);
    if (!reference)
        return id;
    // Read only after normal, rotation and scale are set, since the attributes are placed by this
    // matrix.
    const ZcGeMatrix3d blockToWorld = reference->blockTransform();
    const std::vector<ZcDbObjectId> definitions = AttributeDefinitionsOf(blockId);
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const ZcDbObjectPointer<ZcDbAttributeDefinition> definition(definitions[i], ZcDb::kForRead);
        auto attribute = std::make_unique<ZcDbAttribute>();
        // A definition skipped here still uses up its index, so the values after it stay with
        // their own definitions.
        if (attribute->setAttributeFromBlock(*definition.object(), blockToWorld) != Zcad::eOk)
            continue;
        if (i < values.size())
            attribute->setTextString(values[i].c_str());
        // Once appended, the attribute belongs to the drawing: release() gives up ownership and
        // close() ends the write. If appending fails, the unique_ptr deletes it.
        if (reference->appendAttribute(attribute.get()) == Zcad::eOk)
            attribute.release()->close();
    }
    return id;
}
