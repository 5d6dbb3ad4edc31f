/*
 * Names and completes new block records, and keeps each block's entities as an ordered list of
 * ids. Appending extends that list, while iterators walk a copy of it and pass over erased
 * entries. For undo, copyLinksFrom notes only the length of the list and settleSwap later moves
 * the tail between the two records, so these two methods must change together.
 */
#include "platform/db/block_table.h"

#include "platform/db/attribute.h"
#include "platform/db/carried_object.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/hatch.h"
#include "platform/db/layer_table.h"
#include "platform/db/sortents_table.h"

ZCRX_DEFINE_MEMBERS(ZcDbBlockTable, ZcDbSymbolTable)
ZCRX_DEFINE_MEMBERS(ZcDbBlockTableRecord, ZcDbSymbolTableRecord)

std::string ZcDbBlockTable::uniqueName(const std::string& name)
{
    // Only a star and one further character ask for a generated name: "*U" does, while "*U3" and
    // "**" are kept as given.
    const bool anonymousRequest = name.size() == 2 && name[0] == '*' && name[1] != '*';
    if (!anonymousRequest || !database())
        return name;
    std::string unique;
    // A generated name may already be taken, for instance by a record added under that name, so
    // names are drawn until one is free.
    do
        unique = database()->nextAnonymousName(symbolKey(name));
    while (has(unique));
    return unique;
}

namespace {

ZcDbObjectId addOwned(ZcDbDatabase* db, ZcDbObject* object, ZcDbObjectId owner)
{
    ZcDbObjectId id;
    db->addZcDbObject(id, object);
    // The owner is set while the object is still open; the pointer is not used after close().
    object->setOwnerId(owner);
    object->close();
    return id;
}

}  // namespace

void ZcDbBlockTable::recordAdded(ZcDbSymbolTableRecord* record)
{
    auto* block = ZcDbBlockTableRecord::cast(record);
    if (!block)
        return;
    // Both framing entities take the block as owner, so the record must already have its object id
    // here.
    block->setBlockBeginId(addOwned(database(), new ZcDbBlockBegin, block->objectId()));
    block->setBlockEndId(addOwned(database(), new ZcDbBlockEnd, block->objectId()));
}

ZcDbBlockTableRecordIterator::ZcDbBlockTableRecordIterator(std::vector<ZcDbObjectId> ids)
    : ids_(std::move(ids))
{
    // The first entities may be erased, so the iterator has to settle on a live one before done()
    // is first asked.
    skipErased();
}

// Leaves index_ on a live id or at the end of the list. Erasure is tested only when the iterator
// moves, so an entity erased while it is the current one is still returned.
void ZcDbBlockTableRecordIterator::skipErased()
{
    while (index_ < ids_.size() && ids_[index_].isErased())
        ++index_;
}

Zcad::ErrorStatus ZcDbBlockTableRecordIterator::getEntityId(ZcDbObjectId& id) const
{
    if (done())
        return Zcad::eInvalidIndex;
    id = ids_[index_];
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbBlockTableRecordIterator::getEntity(ZcDbEntity*& entity,
                                                          ZcDb::OpenMode mode) const
{
    entity = nullptr;
    if (done())
        return Zcad::eInvalidIndex;
    return zcdbOpenObject(entity, ids_[index_], mode);
}

ZcDbBlockTableRecord::ZcDbBlockTableRecord(const ZcDbBlockTableRecord& other)
    : ZcDbSymbolTableRecord(other), origin_(other.origin_), comments_(other.comments_),
      pathName_(other.pathName_)
{
}

void ZcDbBlockTableRecord::copyLinksFrom(const ZcDbObject& source)
{
    const auto& record = static_cast<const ZcDbBlockTableRecord&>(source);
    // Only the count is taken; entities_ stays empty in the copy. This keeps an undo copy cheap
    // however many entities the block holds.
    entitiesFrom_ = record.entities_.size();
    begin_ = record.begin_;
    end_ = record.end_;
    layout_ = record.layout_;
}

// On entry this record has a tail and its starting index, and outgoing has the whole list. Say the
// copy was made at three entities and the block now holds a b c d e: this record ends with a b c,
// and outgoing keeps d e with index 3. Swapping back joins a b c and d e again.
void ZcDbBlockTableRecord::settleSwap(ZcDbObject& outgoingObject)
{
    auto& outgoing = static_cast<ZcDbBlockTableRecord&>(outgoingObject);
    std::vector<ZcDbObjectId> whole = std::move(outgoing.entities_);
    const std::size_t from = std::min(entitiesFrom_, whole.size());
    // The tail must be copied out before resize drops it from whole.
    std::vector<ZcDbObjectId> outgoingTail(whole.begin() + static_cast<std::ptrdiff_t>(from), whole.end());
    whole.resize(from);
    whole.insert(whole.end(), entities_.begin(), entities_.end());
    entities_ = std::move(whole);
    // Zero marks a list that is whole again.
    entitiesFrom_ = 0;
    outgoing.entities_ = std::move(outgoingTail);
    outgoing.entitiesFrom_ = from;
}

Zcad::ErrorStatus ZcDbBlockTableRecord::setOrigin(const ZcGePoint3d& origin)
{
    return setField(origin_, origin);
}

Zcad::ErrorStatus ZcDbBlockTableRecord::setComments(const std::string& text)
{
    return setField(comments_, text);
}

Zcad::ErrorStatus ZcDbBlockTableRecord::setPathName(const std::string& path)
{
    return setField(pathName_, path);
}

bool ZcDbBlockTableRecord::isAnonymous() const
{
    // Layout blocks also start with a star, so they are ruled out separately.
    return !getName().empty() && getName()[0] == '*' && !isLayout();
}

bool ZcDbBlockTableRecord::isLayout() const
{
    const std::string key = symbolKey(getName());
    // Matching only the start lets numbered names such as "*PAPER_SPACE0" count as layouts too.
    return key.rfind("*MODEL_SPACE", 0) == 0 || key.rfind("*PAPER_SPACE", 0) == 0;
}

bool ZcDbBlockTableRecord::hasAttributeDefinitions() const
{
    // Looks at the objects through their slots without opening them. The validity test must come
    // first, because slot() is followed right after it.
    for (const ZcDbObjectId& id : entities_)
        if (id.isValid() && !id.isErased() &&
            ZcDbAttributeDefinition::cast(id.slot()->object.get()))
            return true;
    return false;
}

Zcad::ErrorStatus ZcDbBlockTableRecord::appendZcDbEntity(ZcDbObjectId& id, ZcDbEntity* entity)
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    if (!entity)
        return Zcad::eNullObjectPointer;
    if (!database())
        return Zcad::eNotInDatabase;
    // An entity that was given no layer takes the database's current one, before it is added.
    if (!entity->layerGiven_)
        entity->setLayer(database()->clayer().str().c_str());
    // The entity joins the list only after the database has accepted it, so a failure here leaves
    // the block's list unchanged.
    if (const auto es = database()->addZcDbObject(id, entity); es != Zcad::eOk)
        return es;
    entity->setOwnerId(objectId());
    entities_.push_back(id);
    AddLayerIfMissing(*database(), entity->layer());
    // The hatch already has its id and owner at this point.
    if (auto* hatch = ZcDbHatch::cast(entity))
        hatch->attachToBoundaries();
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbBlockTableRecord::appendZcDbEntity(ZcDbEntity* entity)
{
    ZcDbObjectId id;
    return appendZcDbEntity(id, entity);
}

std::unique_ptr<ZcDbBlockTableRecordIterator> ZcDbBlockTableRecord::newIterator() const
{
    // The iterator gets its own copy of the ids, so entities appended during a walk neither
    // disturb it nor are visited.
    return std::make_unique<ZcDbBlockTableRecordIterator>(entities_);
}

Zcad::ErrorStatus ZcDbBlockTableRecord::newIterator(
    std::unique_ptr<ZcDbBlockTableRecordIterator>& it) const
{
    it = newIterator();
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbBlockTableRecord::getSortentsTable(ZcDbSortentsTable*& table,
                                                         ZcDb::OpenMode mode,
                                                         bool createIfNecessary)
{
    table = nullptr;
    if (!database())
        return Zcad::eNotInDatabase;
    // Stays null if there is no extension dictionary or it cannot be opened; the code below then
    // treats the table as missing.
    ZcDbObjectId existing;
    if (!extensionDictionary().isNull()) {
        ZcDbDictionary* dict = nullptr;
        if (zcdbOpenObject(dict, extensionDictionary(), ZcDb::kForRead) == Zcad::eOk) {
            dict->getAt("ACAD_SORTENTS", existing);
            dict->close();
        }
    }
    if (!existing.isNull())
        return zcdbOpenObject(table, existing, mode);
    if (!createIfNecessary)
        return Zcad::eKeyNotFound;
    if (extensionDictionary().isNull())
        if (const auto es = createExtensionDictionary(); es != Zcad::eOk)
            return es;
    ZcDbDictionary* dict = nullptr;
    if (const auto es = zcdbOpenObject(dict, extensionDictionary(), ZcDb::kForWrite); es != Zcad::eOk)
        return es;
    auto created = std::make_unique<ZcDbSortentsTable>();
    created->setBlockId(objectId());
    ZcDbObjectId id;
    // The unique_ptr still owns the table during this call, so the early return on failure deletes
    // it. Ownership is released only after success.
    const auto es = dict->setAt("ACAD_SORTENTS", created.get(), id);
    dict->close();
    if (es != Zcad::eOk)
        return es;
    table = created.release();
    // The new table is still open from its creation, so a caller who asked to read gets it
    // downgraded.
    if (mode == ZcDb::kForRead)
        table->downgradeOpen();
    return Zcad::eOk;
}
