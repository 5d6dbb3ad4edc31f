/*
 * Inserts one drawing's model space into another as a block definition. ZcDbDatabase::insert first
 * asks CycleSearch whether a block would end up containing itself, then lets DrawingCopier build
 * the block, and last sets its origin from $INSBASE. Copying is recursive: an entity brings the
 * table records it names, and a block reference brings its block through TargetBlockOf, which
 * calls CopyBlock again. Names link the two drawings, so a record or nested block whose name the
 * target already has is used as it stands there.
 */
#include "platform/db/database.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/hatch.h"
#include "platform/db/layer_table.h"
#include "platform/db/mtext.h"
#include "platform/db/object_pointer.h"
#include "platform/db/text.h"

namespace {

// Copies records, blocks and entities from one drawing into another.
class DrawingCopier {
public:
    DrawingCopier(ZcDbDatabase& target, const ZcDbDatabase& source)
        : target_(target), source_(source) {}

    Zcad::ErrorStatus CopyBlock(const std::string& name, ZcDbObjectId sourceBlockId,
                                ZcDbObjectId& blockId);

private:
    void CopyRecord(ZcDbObjectId sourceTableId, ZcDbObjectId targetTableId, const std::string& name);
    void CopyLayer(const std::string& name);
    void CopyLinetype(const std::string& name);
    void CopyTextStyle(const std::string& name);
    void CopyApplications(const ZcDbObject& object);
    void CopyReferencedRecords(const ZcDbEntity& entity);
    ZcDbObjectId TargetBlockOf(ZcDbObjectId sourceBlockId);
    void CopyEntity(ZcDbObjectId sourceId, ZcDbBlockTableRecord& block);
    void CopyAttributes(const ZcDbBlockReference& from, ZcDbBlockReference& to);

    ZcDbDatabase& target_;
    const ZcDbDatabase& source_;
};

// Empty for an entity that casts to neither text class; CopyRecord then has nothing to do.
std::string TextStyleOf(const ZcDbEntity& entity)
{
    if (const auto* text = ZcDbText::cast(&entity))
        return text->textStyleName().str();
    if (const auto* mtext = ZcDbMText::cast(&entity))
        return mtext->textStyleName().str();
    return {};
}

// Both ids must be tables of the same kind. Failures are silent: the record is left out, and the
// entity that names it is still copied.
void DrawingCopier::CopyRecord(ZcDbObjectId sourceTableId, ZcDbObjectId targetTableId,
                               const std::string& name)
{
    if (name.empty())
        return;
    ZcDbObjectPointer<ZcDbSymbolTable> targetTable(targetTableId, ZcDb::kForRead);
    if (!targetTable || targetTable->has(name))
        return;
    const ZcDbObjectPointer<ZcDbSymbolTable> sourceTable(sourceTableId, ZcDb::kForRead);
    ZcDbSymbolTableRecord* record = nullptr;
    if (!sourceTable || sourceTable->getAt(name, record, ZcDb::kForRead) != Zcad::eOk)
        return;
    // The clone stands on its own, so the source record can be closed before the target table is
    // written to.
    std::unique_ptr<ZcDbObject> copy = record->clone();
    record->close();
    if (targetTable->upgradeOpen() != Zcad::eOk)
        return;
    auto* copiedRecord = ZcDbSymbolTableRecord::cast(copy.get());
    // After a successful add the record belongs to the target, so the unique_ptr lets go and the
    // record is only closed. After a failed one the unique_ptr deletes the copy.
    if (targetTable->add(copiedRecord) == Zcad::eOk)
        copy.release()->close();
}

void DrawingCopier::CopyLinetype(const std::string& name)
{
    CopyRecord(source_.linetypeTableId(), target_.linetypeTableId(), name);
}

void DrawingCopier::CopyLayer(const std::string& name)
{
    CopyRecord(source_.layerTableId(), target_.layerTableId(), name);
    // The linetype is taken from the target's layer, whether just copied or there before, because
    // that is the layer the copied entities will use.
    const ZcDbObjectPointer<ZcDbSymbolTable> layers(target_.layerTableId(), ZcDb::kForRead);
    ZcDbLayerTableRecord* layer = nullptr;
    if (!layers || layers->getAt(name, layer, ZcDb::kForRead) != Zcad::eOk)
        return;
    const std::string linetype = layer->linetypeName().str();
    layer->close();
    CopyLinetype(linetype);
}

void DrawingCopier::CopyTextStyle(const std::string& name)
{
    CopyRecord(source_.textStyleTableId(), target_.textStyleTableId(), name);
}

void DrawingCopier::CopyApplications(const ZcDbObject& object)
{
    for (const ZcDbTag& tag : object.xDataTags()) {
        // Group 1001 in extended data names the application the data after it belongs to, and that
        // name needs a record in the target as well.
        if (tag.code == 1001)
            CopyRecord(source_.regAppTableId(), target_.regAppTableId(), tag.value);
    }
}

void DrawingCopier::CopyReferencedRecords(const ZcDbEntity& entity)
{
    CopyLayer(entity.layer());
    CopyLinetype(entity.linetype());
    CopyTextStyle(TextStyleOf(entity));
    CopyApplications(entity);
}

// The target's block of the same name, copied over first when the target lacks it.
ZcDbObjectId DrawingCopier::TargetBlockOf(ZcDbObjectId sourceBlockId)
{
    std::string name;
    {
        const ZcDbObjectPointer<ZcDbBlockTableRecord> block(sourceBlockId, ZcDb::kForRead);
        if (!block)
            return {};
        name = block->getName();
    }
    ZcDbObjectId id;
    {
        // The scope closes the block table before CopyBlock opens it for write.
        const ZcDbObjectPointer<ZcDbSymbolTable> blocks(target_.blockTableId(), ZcDb::kForRead);
        if (blocks && blocks->getAt(name, id) == Zcad::eOk)
            return id;
    }
    CopyBlock(name, sourceBlockId, id);
    return id;
}

// Works from the source reference and adds to the copied one, which CopyEntity has appended to its
// block by then. An attribute that cannot be appended is deleted with its unique_ptr, and the
// others still follow.
void DrawingCopier::CopyAttributes(const ZcDbBlockReference& from, ZcDbBlockReference& to)
{
    for (const ZcDbObjectId id : from.attributeIds()) {
        const ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForRead);
        if (!attribute)
            continue;
        CopyReferencedRecords(*attribute.object());
        std::unique_ptr<ZcDbObject> copy = attribute->clone();
        if (to.appendAttribute(ZcDbAttribute::cast(copy.get())) == Zcad::eOk)
            copy.release()->close();
    }
}

void DrawingCopier::CopyEntity(ZcDbObjectId sourceId, ZcDbBlockTableRecord& block)
{
    const ZcDbObjectPointer<ZcDbEntity> entity(sourceId, ZcDb::kForRead);
    if (!entity)
        return;
    CopyReferencedRecords(*entity.object());
    std::unique_ptr<ZcDbObject> copy = entity->clone();
    auto* copied = ZcDbEntity::cast(copy.get());
    auto* reference = ZcDbBlockReference::cast(copied);
    // The clone still names the source drawing's block, so the id is exchanged before the clone
    // joins a target block. This may copy a whole nested block while the outer one is still open.
    if (reference != nullptr)
        reference->setBlockTableRecord(TargetBlockOf(reference->blockTableRecord()));
    // A hatch's boundary links lead to objects of the source drawing, so the clone gives them up.
    if (auto* hatch = ZcDbHatch::cast(copied))
        hatch->detachFromBoundaries();
    if (block.appendZcDbEntity(copied) != Zcad::eOk)
        return;
    // The target block owns the entity from here on; it stays open until its attributes are added.
    copy.release();
    if (reference != nullptr)
        CopyAttributes(*ZcDbBlockReference::cast(entity.object()), *reference);
    copied->close();
}

// Registers an empty block under the name first and fills it afterwards. With two references to a
// block "Door", the first copies it and the second finds the name in the target's table. An entity
// that cannot be copied is left out without failing the block.
Zcad::ErrorStatus DrawingCopier::CopyBlock(const std::string& name, ZcDbObjectId sourceBlockId,
                                           ZcDbObjectId& blockId)
{
    const ZcDbObjectPointer<ZcDbBlockTableRecord> source(sourceBlockId, ZcDb::kForRead);
    if (!source)
        return source.openStatus();
    std::vector<ZcDbObjectId> entityIds;
    const auto entities = source->newIterator();
    for (entities->start(); !entities->done(); entities->step()) {
        ZcDbObjectId id;
        entities->getEntityId(id);
        entityIds.push_back(id);
    }

    auto block = std::make_unique<ZcDbBlockTableRecord>();
    block->setName(name);
    {
        // Held only for this scope, since copying the entities may open the block table again for
        // nested blocks.
        ZcDbObjectPointer<ZcDbSymbolTable> blocks(target_.blockTableId(), ZcDb::kForWrite);
        if (!blocks)
            return blocks.openStatus();
        if (const auto es = blocks->add(blockId, block.get()); es != Zcad::eOk)
            return es;
    }
    // The table has taken the block over; it stays open while entities are appended and is closed
    // by the return.
    ZcDbBlockTableRecord* added = block.release();
    for (const ZcDbObjectId id : entityIds)
        CopyEntity(id, *added);
    return added->close();
}

// Whether copying a drawing's model space as the block `becomes` would make a block contain
// itself: a block it inserts, directly or through others, inserts one on the way to it, or is
// named like the block it becomes.
class CycleSearch {
public:
    explicit CycleSearch(std::string becomes) : becomes_(symbolKey(becomes)) {}

    // Searches depth first. path_ holds the blocks from the start down to the current one, so
    // meeting one of them again is a cycle; cleared_ holds blocks searched to the end, so one used
    // in many places is searched once. A true result leaves path_ as it is, which is why an object
    // answers one question only.
    bool InsertsItself(ZcDbObjectId blockId)
    {
        if (std::ranges::find(path_, blockId) != path_.end())
            return true;
        if (cleared_.contains(blockId))
            return false;
        ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForRead);
        if (!block)
            return false;
        // The path is empty only for the starting block, whose own name does not count. Inserting
        // as "Door" a drawing that itself inserts a block "Door" ends here.
        if (!path_.empty() && symbolKey(block->getName()) == becomes_)
            return true;
        path_.push_back(blockId);
        const std::vector<ZcDbObjectId> entities = block->entityIds();
        // Closed before going deeper, so that blocks do not stay open all along the path.
        block.close();
        for (const ZcDbObjectId id : entities) {
            ZcDbObjectId inserted;
            if (const ZcDbObjectPointer<ZcDbBlockReference> reference(id, ZcDb::kForRead); reference)
                inserted = reference->blockTableRecord();
            if (!inserted.isNull() && InsertsItself(inserted))
                return true;
        }
        path_.pop_back();
        cleared_.insert(blockId);
        return false;
    }

private:
    std::string becomes_;
    std::vector<ZcDbObjectId> path_;
    std::unordered_set<ZcDbObjectId> cleared_;
};

// Where the drawing is inserted from ($INSBASE): the origin of the block it becomes.
ZcGePoint3d InsertionBase(const ZcDbDatabase& drawing)
{
    // The header is one flat list: group 9 with a variable's name, then its values. The groups 9
    // $INSBASE, 10 5.0, 20 2.5 set x to 5 and y to 2.5, and z keeps the value the point starts
    // with.
    const ZcDbTags& header = drawing.headerTags();
    ZcGePoint3d base;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i].code != 9 || header[i].value != "$INSBASE")
            continue;
        for (std::size_t j = i + 1; j < header.size() && header[j].code != 9; ++j) {
            char* end = nullptr;
            const double value = std::strtod(header[j].value.c_str(), &end);
            // Text that is no number, or an infinite one, leaves that coordinate untouched.
            if (end == header[j].value.c_str() || !std::isfinite(value))
                continue;
            if (header[j].code == 10)
                base.x = value;
            else if (header[j].code == 20)
                base.y = value;
            else if (header[j].code == 30)
                base.z = value;
        }
    }
    return base;
}

}  // namespace

bool ZcDbDatabase::insertsItself(const ZcDbDatabase& source, const std::string& blockName)
{
    return CycleSearch(blockName).InsertsItself(source.modelSpaceId());
}

Zcad::ErrorStatus ZcDbDatabase::insert(ZcDbObjectId& blockId, const std::string& blockName,
                                     const ZcDbDatabase& source)
{
    if (insertsItself(source, blockName))
        return Zcad::eSelfReference;
    DrawingCopier copier(*this, source);
    if (const auto es = copier.CopyBlock(blockName, source.modelSpaceId(), blockId); es != Zcad::eOk)
        return es;
    // CopyBlock has closed the block, so it is opened once more for its origin.
    const ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForWrite);
    return block ? block->setOrigin(InsertionBase(source)) : block.openStatus();
}
