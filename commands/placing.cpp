#include "commands/placing.h"

#include <memory>
#include <utility>

#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/object_selection.h"
#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/carried_object.h"
#include "platform/db/entity.h"
#include "platform/db/hatch.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/output.h"
#include "platform/ge/drawing_reach.h"

namespace {

constexpr CommandText kBasePoint = {"\nSpecify base point: ", "\nWskaż punkt bazowy: "};

// Whether the entity, transformed, stays where a drawing can hold it.
bool StaysWithinReach(const ZcDbEntity& entity, const ZcGeMatrix3d& xform)
{
    ZcDbExtents extents;
    if (entity.getGeomExtents(extents) != Zcad::eOk || extents.isEmpty())
        return true;
    extents.transformBy(xform);
    return WithinDrawingReach(extents.minPoint()) && WithinDrawingReach(extents.maxPoint());
}

// The entity open for read when the matrix may act on it: not one the drawing only carries, nor
// one it would carry beyond a drawing's reach.
ZcDbObjectPointer<ZcDbEntity> Transformable(ZcDbObjectId id, const ZcGeMatrix3d& xform)
{
    ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
    if (entity && (ZcDbCarriedEntity::cast(entity.object()) || !StaysWithinReach(*entity.object(), xform)))
        entity.close();
    return entity;
}

// A transformed copy of the entity, not in a database; none when the matrix does not suit it.
template <class T>
std::unique_ptr<T> TransformedCopy(const T& entity, const ZcGeMatrix3d& xform)
{
    std::unique_ptr<T> copy(T::cast(entity.clone().release()));
    if (!copy || copy->transformBy(xform) != Zcad::eOk)
        return nullptr;
    return copy;
}

// The attributes of the source reference, transformed, on its copy (open for write).
void CopyAttributes(const ZcDbBlockReference& source, ZcDbBlockReference& copy, const ZcGeMatrix3d& xform)
{
    for (const ZcDbObjectId id : source.attributeIds()) {
        const ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForRead);
        if (!attribute)
            continue;
        std::unique_ptr<ZcDbAttribute> copied = TransformedCopy(*attribute.object(), xform);
        if (copied && copy.appendAttribute(copied.get()) == Zcad::eOk)
            copied.release()->close();
    }
}

// The copy of one entity beside it; null when it cannot be copied.
ZcDbObjectId CopyEntity(ZcDbObjectId id, const ZcGeMatrix3d& xform)
{
    const ZcDbObjectPointer<ZcDbEntity> entity = Transformable(id, xform);
    if (!entity)
        return {};
    std::unique_ptr<ZcDbEntity> copy = TransformedCopy(*entity.object(), xform);
    if (!copy)
        return {};
    // A copy placed elsewhere is not bound to the source's boundaries.
    if (auto* hatch = ZcDbHatch::cast(copy.get()))
        hatch->detachFromBoundaries();
    ZcDbObjectPointer<ZcDbBlockTableRecord> block(entity->blockId(), ZcDb::kForWrite);
    ZcDbObjectId copyId;
    if (!block || block->appendZcDbEntity(copyId, copy.get()) != Zcad::eOk)
        return {};
    ZcDbEntity* added = copy.release();
    const auto* source = ZcDbBlockReference::cast(entity.object());
    if (auto* reference = ZcDbBlockReference::cast(added); source && reference)
        CopyAttributes(*source, *reference, xform);
    added->close();
    return copyId;
}

}  // namespace

std::optional<ObjectsAndBase> AskObjectsAndBasePoint()
{
    std::vector<ZcDbObjectId> ids = AskForObjects();
    if (ids.empty())
        return std::nullopt;
    const auto base = AskPoint(Localised(kBasePoint));
    if (!base)
        return std::nullopt;
    return ObjectsAndBase{std::move(ids), *base};
}

int TransformEntities(const std::vector<ZcDbObjectId>& ids, const ZcGeMatrix3d& xform)
{
    const bool changesNothing = xform.isEqualTo(ZcGeMatrix3d());
    int left = 0;
    for (const ZcDbObjectId id : ids) {
        // Entities that cannot take the matrix are not opened for write, so a command that
        // changes none of them leaves no undo step.
        ZcDbObjectPointer<ZcDbEntity> entity = Transformable(id, xform);
        if (!entity)
            ++left;
        else if (!changesNothing &&
                 (entity->upgradeOpen() != Zcad::eOk || entity->transformBy(xform) != Zcad::eOk))
            ++left;
    }
    return left;
}

Copies CopyEntities(const std::vector<ZcDbObjectId>& ids, const ZcGeMatrix3d& xform)
{
    Copies copies;
    for (const ZcDbObjectId id : ids) {
        if (const ZcDbObjectId copy = CopyEntity(id, xform); !copy.isNull())
            copies.ids.push_back(copy);
        else
            ++copies.notCopied;
    }
    return copies;
}

void SayHowManyWereLeft(const CommandText& message, int count)
{
    if (count > 0)
        zcutPrintf("%s%d", Localised(message), count);
}
