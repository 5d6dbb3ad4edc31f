/*
 * Places block references in model space and builds their attributes from the block's attribute
 * definitions. Each attribute is scaled first and then carried to its place by a matrix of
 * rotation and translation. The reference joins the drawing before its attributes are appended,
 * and is finally closed and reopened by id for the caller.
 */
#include "marvo/toolkit/block_attributes.h"

#include <memory>

#include "marvo/toolkit/block_definitions.h"
#include "marvo/toolkit/entity_properties.h"
#include "marvo/toolkit/model_space.h"
#include "platform/db/attribute.h"
#include "platform/ge/matrix3d.h"

namespace {

// The attribute a definition gives a reference scaled by `scale` and placed by `placement`.
std::unique_ptr<ZcDbAttribute> AttributeFrom(const ZcDbAttributeDefinition& definition,
                                             const ZcGeScale3d& scale,
                                             const ZcGeMatrix3d& placement)
{
    auto attribute = std::make_unique<ZcDbAttribute>();
    CopyEntityProperties(definition, *attribute);
    attribute->setInvisible(definition.isInvisible());
    const ZcGePoint3d& at = definition.position();
    // Position and height are scaled here because the placement matrix holds no scale. With a
    // uniform scale of 2, a definition at (3, 1, 0) of height 2.5 gives (6, 2, 0) and height 5.
    attribute->setPosition(ZcGePoint3d(at.x * scale.sy, at.y * scale.sy, at.z * scale.sy));
    attribute->setHeight(definition.height() * scale.sy);
    attribute->transformBy(placement);
    attribute->setTag(definition.tag().c_str());
    attribute->setFieldLength(definition.fieldLength());
    attribute->setTextString(definition.textString().c_str());
    return attribute;
}

void AppendAttributes(ZcDbBlockReference& reference, const ZcDbBlockTableRecord& definition,
                      const ZcGeMatrix3d& placement)
{
    const auto entities = definition.newIterator();
    for (entities->start(); !entities->done(); entities->step()) {
        ZcDbEntity* entity = nullptr;
        if (entities->getEntity(entity, ZcDb::kForRead) != Zcad::eOk)
            continue;
        const ZcDbAttributeDefinition* attributeDefinition = AsAttributeDefinition(entity);
        // A constant definition is drawn with the block itself and has no attribute in the single
        // reference.
        if (attributeDefinition != nullptr && !attributeDefinition->isConstant()) {
            auto attribute = AttributeFrom(*attributeDefinition, reference.scaleFactors(),
                                           placement);
            // Once appended, the attribute belongs to the drawing and is only closed. If appending
            // fails, the unique_ptr deletes it.
            if (reference.appendAttribute(attribute.get()) == Zcad::eOk)
                attribute.release()->close();
        }
        // Every entity that getEntity opened is closed here, whether or not it was an attribute
        // definition.
        entity->close();
    }
}

}  // namespace

BlockReference InsertBlockWithAttributes(const std::string& name, const ZcGePoint3d& position,
                                         const ZcGeScale3d& scale, double rotation)
{
    const BlockDefinition definition = FindBlockDefinition(name, ZcDb::kForRead);
    if (!definition)
        return {};
    auto reference = std::make_unique<ZcDbBlockReference>(position, definition->objectId());
    // The factors must be set before AppendAttributes runs, since it reads them back from the
    // reference.
    reference->setScaleFactors(scale);
    reference->setRotation(rotation);
    if (!AppendToModelSpace(reference.get()))
        return {};
    ZcDbBlockReference* appended = reference.release();
    if (definition->hasAttributeDefinitions()) {
        // The right-hand factor acts first, so an attribute is rotated and then moved. With a
        // block origin of (0, 0, 0), normal +Z, rotation Pi/2 and position (10, 0, 0), the point
        // (6, 2, 0) turns to (-2, 6, 0) and ends at (8, 6, 0).
        const ZcGeMatrix3d placement =
            ZcGeMatrix3d::translation(position - ZcGePoint3d::kOrigin) *
            ZcGeMatrix3d::rotation(rotation, appended->normal(), definition->origin());
        AppendAttributes(*appended, *definition.object(), placement);
    }
    const ZcDbObjectId id = appended->objectId();
    // Closed before the return opens it again by id, since an object already open for write cannot
    // be opened a second time.
    appended->close();
    return BlockReference(id, ZcDb::kForWrite);
}

void SetAttributeByTag(const ZcDbBlockReference& reference, const std::string& tag,
                       const std::string& value)
{
    for (const ZcDbObjectId id : reference.attributeIds()) {
        const ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForWrite);
        // An attribute that cannot be opened is passed over. Tags are compared exactly here, while
        // FillAttributesByTag disregards letter case.
        if (attribute && attribute->tag() == tag && !attribute->isConstant())
            attribute->setTextString(value.c_str());
    }
}

const ZcDbAttributeDefinition* AsAttributeDefinition(const ZcDbEntity* entity)
{
    return ZcDbAttributeDefinition::cast(entity);
}
