/*
 * Turns a block's placement into a matrix and keeps the reference's attributes. The setters store
 * through setField, and blockTransform combines the stored values with the block's origin.
 * Attributes live in the database; the reference holds only their ids, in the order they were
 * appended, plus the id of one sequence end for the whole list.
 */
#include "platform/db/block_reference.h"

#include "platform/db/attribute.h"
#include "platform/db/block_table.h"
#include "platform/db/carried_object.h"
#include "platform/db/database.h"
#include "platform/db/ocs.h"

ZCRX_DEFINE_MEMBERS(ZcDbBlockReference, ZcDbEntity)

ZcDbBlockReference::ZcDbBlockReference(const ZcDbBlockReference& other)
    : ZcDbEntity(other), position_(other.position_), scale_(other.scale_),
      normal_(other.normal_), rotation_(other.rotation_), block_(other.block_)
{
}

// The copy constructor leaves these ids out, so a copy has no attributes until this runs. The cast
// is unchecked: source must be a block reference.
void ZcDbBlockReference::copyLinksFrom(const ZcDbObject& source)
{
    const auto& reference = static_cast<const ZcDbBlockReference&>(source);
    attributes_ = reference.attributes_;
    seqend_ = reference.seqend_;
}

Zcad::ErrorStatus ZcDbBlockReference::setBlockTableRecord(ZcDbObjectId blockId)
{
    return setField(block_, blockId);
}
Zcad::ErrorStatus ZcDbBlockReference::setPosition(const ZcGePoint3d& p) { return setField(position_, p); }
Zcad::ErrorStatus ZcDbBlockReference::setScaleFactors(const ZcGeScale3d& s)
{
    // A zero factor would flatten the block and leave blockTransform without an inverse. Negative
    // factors pass and mirror it.
    if (s.sx == 0 || s.sy == 0 || s.sz == 0)
        return Zcad::eInvalidInput;
    return setField(scale_, s);
}
Zcad::ErrorStatus ZcDbBlockReference::setRotation(double angle) { return setField(rotation_, angle); }
Zcad::ErrorStatus ZcDbBlockReference::setNormal(const ZcGeVector3d& n)
{
    return setField(normal_, n.normal());
}

ZcGeMatrix3d ZcDbBlockReference::blockTransform() const
{
    ZcGePoint3d origin;
    ZcDbBlockTableRecord* block = nullptr;
    if (zcdbOpenObject(block, block_, ZcDb::kForRead) == Zcad::eOk) {
        origin = block->origin();
        block->close();
    }
    // The position and rotation are in the reference's object system, as a file holds them.
    return OcsToWcs(normal_) * ZcGeMatrix3d::translation(position_.asVector()) *
           ZcGeMatrix3d::rotation(rotation_, ZcGeVector3d::kZAxis) * ZcGeMatrix3d::scaling(scale_) *
           ZcGeMatrix3d::translation(-origin.asVector());
}

Zcad::ErrorStatus ZcDbBlockReference::appendAttribute(ZcDbObjectId& id, ZcDbAttribute* attribute)
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    if (!attribute)
        return Zcad::eNullObjectPointer;
    if (!database())
        return Zcad::eNotInDatabase;
    // This comes before the list is touched, so a failure leaves attributes_ as it was.
    if (const auto es = database()->addZcDbObject(id, attribute); es != Zcad::eOk)
        return es;
    attribute->setOwnerId(objectId());
    attributes_.push_back(id);
    if (seqend_.isNull()) {
        // Attributes end with a SEQEND in a file; it gets its handle now.
        auto* seqend = new ZcDbSequenceEnd;
        database()->addZcDbObject(seqend_, seqend);
        seqend->setOwnerId(objectId());
        seqend->close();
    }
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbBlockReference::appendAttribute(ZcDbAttribute* attribute)
{
    ZcDbObjectId id;
    return appendAttribute(id, attribute);
}

std::unique_ptr<ZcDbObjectIterator> ZcDbBlockReference::attributeIterator() const
{
    // Erased ids stay in attributes_ and are filtered here, once: an attribute erased after this
    // call is still visited.
    std::vector<ZcDbObjectId> live;
    for (const ZcDbObjectId& id : attributes_)
        if (!id.isErased())
            live.push_back(id);
    return std::make_unique<ZcDbObjectIterator>(std::move(live));
}
