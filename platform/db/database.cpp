/*
 * Keeps a drawing's objects in slots that are found by handle through a map, and gives out ids
 * that point at those slots. A slot may exist before its object: asking for the id of an unknown
 * handle makes an empty one, and adding an object under that handle later fills it, so ids given
 * out earlier then reach the object. New handles come from a counter that moves past each handle
 * given a slot. The tables and the root dictionary are opened through ids remembered among the
 * drawing's variables, while model space, paper space and the group dictionary are looked up by
 * name on each request.
 */
#include "platform/db/database.h"

#include <algorithm>
#include <array>

#include "platform/db/block_table.h"
#include "platform/db/dictionary.h"
#include "platform/db/entity.h"
#include "platform/db/layer_table.h"
#include "platform/db/linetype_table.h"
#include "platform/db/regapp_table.h"
#include "platform/db/resbuf.h"
#include "platform/db/text_style_table.h"

const char* dxfVersionName(ZcDbDwgVersion version)
{
    // Indexed by the enum value, so both lists must keep the same order: kR2013 is 5 and gives
    // "AC1027".
    static constexpr std::array kNames = {"AC1009", "AC1015", "AC1018", "AC1021",
                                          "AC1024", "AC1027", "AC1032"};
    return kNames[static_cast<std::size_t>(version)];
}

// The undo history is made before the body runs, because adding the default objects already
// reports to it.
ZcDbDatabase::ZcDbDatabase(bool buildDefaultDrawing) : undo_(std::make_unique<ZcDbUndoHistory>(*this))
{
    if (buildDefaultDrawing)
        this->buildDefaultDrawing();
}

ZcDbDatabase::~ZcDbDatabase() = default;

ZcDbObjectSlot& ZcDbDatabase::newSlot(ZcDbHandle handle)
{
    // A deque does not move its elements when it grows at the end, so the slot pointers held by
    // ids and by the map stay valid.
    ZcDbObjectSlot& slot = slots_.emplace_back();
    slot.database = this;
    slot.handle = handle;
    byHandle_.emplace(handle.value(), &slot);
    // Keeps the counter above the new handle: with the counter at 10, handle 47 moves it to 48,
    // while handle 5 leaves it at 10.
    vars_.nextHandle = std::max(vars_.nextHandle, handle.value() + 1);
    return slot;
}

Zcad::ErrorStatus ZcDbDatabase::addZcDbObject(ZcDbObjectId& id, ZcDbObject* object)
{
    // Handles of empty slots are skipped too, so a new object never takes one that a forward
    // reference is waiting for.
    while (byHandle_.count(vars_.nextHandle))
        ++vars_.nextHandle;
    return addZcDbObjectWithHandle(id, object, ZcDbHandle(vars_.nextHandle));
}

Zcad::ErrorStatus ZcDbDatabase::addZcDbObjectWithHandle(ZcDbObjectId& id, ZcDbObject* object,
                                                        ZcDbHandle handle)
{
    if (!object)
        return Zcad::eNullObjectPointer;
    // An object that already has a slot belongs to a database and cannot be given a second owner.
    if (object->id_.slot())
        return Zcad::eAlreadyInDb;
    if (handle.isNull())
        return Zcad::eInvalidInput;
    ZcDbObjectSlot* slot = nullptr;
    if (const auto it = byHandle_.find(handle.value()); it != byHandle_.end()) {
        // Only a slot that holds an object makes the handle a duplicate; an empty one, left by
        // idForHandle, is filled so that the ids pointing to it become usable.
        if (it->second->object)
            return Zcad::eDuplicateKey;
        slot = it->second;
    } else {
        slot = &newSlot(handle);
    }
    // Ownership passes here, after the last check that can fail, which is why the caller still
    // owns the object on each error return above.
    slot->object.reset(object);
    object->id_ = ZcDbObjectId(slot);
    if (auto* entity = ZcDbEntity::cast(object))
        entity->layerGiven_ = true;
    object->writer_ = true;
    id = object->id_;
    undo_->noteAdded(*slot);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbDatabase::moveToFreshHandle(ZcDbObjectId id)
{
    ZcDbObjectSlot* slot = id.slot();
    if (!slot || slot->database != this)
        return Zcad::eInvalidInput;
    while (byHandle_.count(vars_.nextHandle))
        ++vars_.nextHandle;
    // The slot stays where it is and only its handle and map key change, so existing ids still
    // reach the object. With the counter at 48, an object at 30 moves to 48, the counter goes to
    // 49 and 30 is free to be used again.
    byHandle_.erase(slot->handle.value());
    slot->handle = ZcDbHandle(vars_.nextHandle);
    byHandle_.emplace(vars_.nextHandle++, slot);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbDatabase::getObjectId(ZcDbObjectId& id, ZcDbHandle handle) const
{
    // Cleared first, so a failed lookup leaves a null id. An empty slot counts as not found here,
    // unlike in idForHandle.
    id = ZcDbObjectId();
    const auto it = byHandle_.find(handle.value());
    if (it == byHandle_.end() || !it->second->object)
        return Zcad::eKeyNotFound;
    id = ZcDbObjectId(it->second);
    return Zcad::eOk;
}

ZcDbObjectId ZcDbDatabase::idForHandle(ZcDbHandle handle)
{
    // A null handle refers to nothing and must not get a slot.
    if (handle.isNull())
        return {};
    if (const auto it = byHandle_.find(handle.value()); it != byHandle_.end())
        return ZcDbObjectId(it->second);
    return ZcDbObjectId(&newSlot(handle));
}

void ZcDbDatabase::setHandseed(ZcDbHandle seed)
{
    // With the counter at 48, a seed of 20 changes nothing and a seed of 100 moves it to 100.
    vars_.nextHandle = std::max(vars_.nextHandle, seed.value());
}

namespace {

template <class T>
Zcad::ErrorStatus openTable(ZcDbObjectId id, T*& table, ZcDb::OpenMode mode)
{
    table = nullptr;
    if (id.isNull())
        return Zcad::eNullObjectId;
    return zcdbOpenObject(table, id, mode);
}

}  // namespace

Zcad::ErrorStatus ZcDbDatabase::getBlockTable(ZcDbBlockTable*& t, ZcDb::OpenMode mode) const
{
    return openTable(vars_.tables.block, t, mode);
}

Zcad::ErrorStatus ZcDbDatabase::getLayerTable(ZcDbLayerTable*& t, ZcDb::OpenMode mode) const
{
    return openTable(vars_.tables.layer, t, mode);
}

Zcad::ErrorStatus ZcDbDatabase::getLinetypeTable(ZcDbLinetypeTable*& t, ZcDb::OpenMode mode) const
{
    return openTable(vars_.tables.linetype, t, mode);
}

Zcad::ErrorStatus ZcDbDatabase::getTextStyleTable(ZcDbTextStyleTable*& t, ZcDb::OpenMode mode) const
{
    return openTable(vars_.tables.textStyle, t, mode);
}

Zcad::ErrorStatus ZcDbDatabase::getRegAppTable(ZcDbRegAppTable*& t, ZcDb::OpenMode mode) const
{
    return openTable(vars_.tables.regApp, t, mode);
}

Zcad::ErrorStatus ZcDbDatabase::getNamedObjectsDictionary(ZcDbDictionary*& d,
                                                          ZcDb::OpenMode mode) const
{
    return openTable(vars_.namedObjects, d, mode);
}

ZcDbObjectId ZcDbDatabase::groupDictionaryId() const
{
    if (!vars_.namedObjects.isValid())
        return {};
    // Read straight from the slot without opening the dictionary, so there is nothing to close.
    const auto* root = ZcDbDictionary::cast(vars_.namedObjects.slot()->object.get());
    ZcDbObjectId id;
    if (root)
        root->getAt("ACAD_GROUP", id);
    return id;
}

Zcad::ErrorStatus ZcDbDatabase::getGroupDictionary(ZcDbDictionary*& d, ZcDb::OpenMode mode) const
{
    return openTable(groupDictionaryId(), d, mode);
}

namespace {

ZcDbObjectId blockNamed(ZcDbObjectId tableId, const char* name)
{
    if (!tableId.isValid())
        return {};
    // As with the group dictionary, the table is read from its slot and not opened.
    const auto* table = ZcDbBlockTable::cast(tableId.slot()->object.get());
    ZcDbObjectId id;
    if (table)
        table->getAt(name, id);
    return id;
}

}  // namespace

ZcDbObjectId ZcDbDatabase::modelSpaceId() const
{
    return blockNamed(vars_.tables.block, "*Model_Space");
}

ZcDbObjectId ZcDbDatabase::paperSpaceId() const
{
    return blockNamed(vars_.tables.block, "*Paper_Space");
}

void ZcDbDatabase::addSymbolTable(ZcDbObjectId tableId)
{
    // The list takes every table, whatever its kind, and keeps the order of the calls. The slot
    // must already hold its object, since the casts below look at it to find the kind; a later
    // table of the same kind replaces the remembered id.
    vars_.symbolTables.push_back(tableId);
    const ZcDbObject* table = tableId.slot()->object.get();
    if (ZcDbBlockTable::cast(table))
        vars_.tables.block = tableId;
    else if (ZcDbLayerTable::cast(table))
        vars_.tables.layer = tableId;
    else if (ZcDbLinetypeTable::cast(table))
        vars_.tables.linetype = tableId;
    else if (ZcDbTextStyleTable::cast(table))
        vars_.tables.textStyle = tableId;
    else if (ZcDbRegAppTable::cast(table))
        vars_.tables.regApp = tableId;
}

Zcad::ErrorStatus ZcDbDatabase::setClayer(const char* layerName)
{
    ZcDbLayerTable* table = nullptr;
    if (const auto es = getLayerTable(table, ZcDb::kForRead); es != Zcad::eOk)
        return es;
    const bool found = table->has(layerName);
    // Closed before the result is tested, so both returns leave the table closed.
    table->close();
    if (!found)
        return Zcad::eKeyNotFound;
    vars_.clayer = InternedName(layerName);
    return Zcad::eOk;
}

std::string ZcDbDatabase::nextAnonymousName(const std::string& prefix)
{
    // Each prefix has its own counter, which starts at 0 when first used and is raised before use:
    // "*U" gives "*U1", then "*U2", while "*A" still starts at "*A1".
    return prefix + std::to_string(++vars_.anonymousCounters[prefix]);
}

namespace {
// A plain pointer that owns nothing: setting another drawing does not delete the previous one.
ZcDbDatabase* gWorkingDatabase = nullptr;
}

ZcDbDatabase* zcdbWorkingDatabase()
{
    return gWorkingDatabase;
}

void zcdbSetWorkingDatabase(ZcDbDatabase* db)
{
    gWorkingDatabase = db;
}

Zcad::ErrorStatus zcdbRegApp(ZcDbDatabase& db, const char* appName)
{
    if (!appName || !*appName)
        return Zcad::eInvalidInput;
    ZcDbRegAppTable* table = nullptr;
    if (const auto es = db.getRegAppTable(table, ZcDb::kForWrite); es != Zcad::eOk)
        return es;
    // A name that is already registered counts as success and leaves the table unchanged.
    Zcad::ErrorStatus es = Zcad::eOk;
    if (!table->has(appName)) {
        auto record = std::make_unique<ZcDbRegAppTableRecord>();
        record->setName(appName);
        es = table->add(record.get());
        // The record is let go only when the table has accepted it; otherwise the unique_ptr
        // deletes it.
        if (es == Zcad::eOk)
            record.release()->close();
    }
    table->close();
    return es;
}

int zcdbRegApp(const char* appName)
{
    ZcDbDatabase* db = zcdbWorkingDatabase();
    // Every failure, a missing drawing included, becomes the same code; callers that need the
    // reason use the overload that takes a database.
    if (!db || zcdbRegApp(*db, appName) != Zcad::eOk)
        return -5001;
    return RTNORM;
}
