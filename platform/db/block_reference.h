#pragma once

#include <memory>
#include <vector>

#include "platform/db/entity.h"
#include "platform/ge/scale3d.h"

class ZcDbAttribute;

// Walks a block reference's attributes in order.
class ZcDbObjectIterator {
public:
    explicit ZcDbObjectIterator(std::vector<ZcDbObjectId> ids) : ids_(std::move(ids)) {}
    void start() { index_ = 0; }
    bool done() const { return index_ >= ids_.size(); }
    void step() { ++index_; }
    ZcDbObjectId objectId() const { return done() ? ZcDbObjectId() : ids_[index_]; }

private:
    std::vector<ZcDbObjectId> ids_;
    std::size_t index_ = 0;
};

// An insertion of a block: position, scale, rotation, normal, and the attributes it owns.
class ZcDbBlockReference : public ZcDbEntity {
    ZCRX_DECLARE_MEMBERS(ZcDbBlockReference)
public:
    ZcDbBlockReference() = default;
    ZcDbBlockReference(const ZcGePoint3d& position, ZcDbObjectId blockId)
        : position_(position), block_(blockId) {}

    ZcDbObjectId blockTableRecord() const { return block_; }
    Zcad::ErrorStatus setBlockTableRecord(ZcDbObjectId blockId);
    const ZcGePoint3d& position() const { return position_; }
    Zcad::ErrorStatus setPosition(const ZcGePoint3d& p);
    const ZcGeScale3d& scaleFactors() const { return scale_; }
    Zcad::ErrorStatus setScaleFactors(const ZcGeScale3d& s);
    double rotation() const { return rotation_; }
    Zcad::ErrorStatus setRotation(double angle);
    const ZcGeVector3d& normal() const { return normal_; }
    Zcad::ErrorStatus setNormal(const ZcGeVector3d& n);
    // Block coordinates to world coordinates (origin of the block, scale, rotation, position in
    // the object system of the normal).
    ZcGeMatrix3d blockTransform() const;

    // Takes ownership of a new attribute: it joins the reference's database (the reference must be
    // open for write and in a database) and stays open for write; the caller closes it.
    Zcad::ErrorStatus appendAttribute(ZcDbObjectId& id, ZcDbAttribute* attribute);
    Zcad::ErrorStatus appendAttribute(ZcDbAttribute* attribute);
    std::unique_ptr<ZcDbObjectIterator> attributeIterator() const;
    const std::vector<ZcDbObjectId>& attributeIds() const { return attributes_; }
    void appendAttributeFromFile(ZcDbObjectId id) { attributes_.push_back(id); }
    // The SEQEND that closes the attributes in a file.
    ZcDbObjectId sequenceEndId() const { return seqend_; }
    void setSequenceEndId(ZcDbObjectId id) { seqend_ = id; }

    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& xform) override;

protected:
    ZcDbBlockReference(const ZcDbBlockReference& other);

private:
    friend struct DxfAccess;
    void copyLinksFrom(const ZcDbObject& source) override;
    ZcGePoint3d position_;
    ZcGeScale3d scale_;
    ZcGeVector3d normal_{0, 0, 1};
    double rotation_ = 0.0;
    ZcDbObjectId block_;
    std::vector<ZcDbObjectId> attributes_;
    ZcDbObjectId seqend_;
};
