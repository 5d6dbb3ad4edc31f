/*
 * Keeps named records in three linked structures: records_ holds them in insertion order, byKey_
 * finds one record per case-folded key, and sharingKeys_ lists further records whose key was
 * already taken. add() and addExisting() fill them, getAt() looks in byKey_ and then in
 * sharingKeys_ for an exact spelling, and rename() moves a record to its new key. A record's
 * setName() asks its owning table whether the name is free and has the table change the key before
 * it changes its own name.
 */
#include "platform/db/symbol_table.h"

#include <algorithm>

#include "platform/db/case_fold.h"
#include "platform/db/database.h"

ZCRX_DEFINE_MEMBERS(ZcDbSymbolTable, ZcDbObject)
ZCRX_DEFINE_MEMBERS(ZcDbSymbolTableRecord, ZcDbObject)
ZCRX_DEFINE_MEMBERS(ZcDbCarriedRecord, ZcDbSymbolTableRecord)

std::string symbolKey(const std::string& name)
{
    std::string key = CaseFolded(name);
    // Only ASCII a to z is raised; other bytes stay as CaseFolded left them.
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return key;
}

namespace {

// Reads the name straight from the slot without opening the record, so it also works while the
// record is open elsewhere. The id must be valid and belong to a symbol table record, because the
// cast is unchecked.
const std::string& recordName(ZcDbObjectId id)
{
    return static_cast<const ZcDbSymbolTableRecord*>(id.slot()->object.get())->getName();
}

}  // namespace

ZcDbSymbolTableIterator::ZcDbSymbolTableIterator(std::vector<ZcDbObjectId> ids)
    : ids_(std::move(ids))
{
    skipErased();
}

// Runs at construction, start() and step() only, so a record erased while the iterator stands on
// it is still returned.
void ZcDbSymbolTableIterator::skipErased()
{
    while (index_ < ids_.size() && ids_[index_].isErased())
        ++index_;
}

Zcad::ErrorStatus ZcDbSymbolTableIterator::getRecordId(ZcDbObjectId& id) const
{
    if (done())
        return Zcad::eInvalidIndex;
    id = ids_[index_];
    return Zcad::eOk;
}

ZcDbSymbolTable::ZcDbSymbolTable(std::string dxfName) : dxfName_(std::move(dxfName)) {}

bool ZcDbSymbolTable::has(const std::string& name) const
{
    ZcDbObjectId id;
    return getAt(name, id) == Zcad::eOk;
}

bool ZcDbSymbolTable::has(ZcDbObjectId id) const
{
    return std::find(records_.begin(), records_.end(), id) != records_.end();
}

Zcad::ErrorStatus ZcDbSymbolTable::getAt(const std::string& name, ZcDbObjectId& id,
                                         bool getErased) const
{
    // Cleared first, so a failed lookup leaves a null id rather than the caller's old one.
    id = ZcDbObjectId();
    const std::string key = symbolKey(name);
    const auto it = byKey_.find(key);
    if (it == byKey_.end())
        return Zcad::eKeyNotFound;
    ZcDbObjectId found = it->second;
    // A record read beside another of the same key answers to its own spelling.
    if (recordName(found) != name) {
        // With "Wall" read first and "WALL" second, "WALL" finds the second by its spelling, while
        // "wall" matches neither exactly and gets the first, which holds the key.
        const auto exact = std::ranges::find_if(
            sharingKeys_, [&](ZcDbObjectId other) { return recordName(other) == name; });
        if (exact != sharingKeys_.end())
            found = *exact;
    }
    if (!getErased && found.isErased())
        return Zcad::eKeyNotFound;
    id = found;
    return Zcad::eOk;
}

bool ZcDbSymbolTable::takenByAnother(const std::string& name, ZcDbObjectId id) const
{
    const std::string key = symbolKey(name);
    const auto it = byKey_.find(key);
    if (it == byKey_.end())
        return false;
    // True if the key is held by another record, or if id holds it but a record in sharingKeys_
    // folds to the same key.
    return it->second != id || std::ranges::any_of(sharingKeys_, [&](ZcDbObjectId other) {
               return other != id && symbolKey(recordName(other)) == key;
           });
}

std::string ZcDbSymbolTable::uniqueName(const std::string& name)
{
    return name;
}

Zcad::ErrorStatus ZcDbSymbolTable::add(ZcDbObjectId& id, ZcDbSymbolTableRecord* record)
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    if (!record)
        return Zcad::eNullObjectPointer;
    if (!database())
        return Zcad::eNotInDatabase;
    // uniqueName() is virtual, so the emptiness and duplicate checks must run on the name it
    // returns, not on the one the record came with.
    const std::string name = uniqueName(record->name_);
    if (name.empty())
        return Zcad::eInvalidInput;
    if (byKey_.count(symbolKey(name)))
        return Zcad::eDuplicateRecordName;
    record->name_ = name;
    // The id exists only once the database has taken the record, so the table's own lists are
    // filled after this. If it fails, they are unchanged.
    if (const auto es = database()->addZcDbObject(id, record); es != Zcad::eOk)
        return es;
    record->setOwnerId(objectId());
    records_.push_back(id);
    byKey_.emplace(symbolKey(name), id);
    // Called last, so an override finds the record already owned and listed by the table.
    recordAdded(record);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSymbolTable::add(ZcDbSymbolTableRecord* record)
{
    ZcDbObjectId id;
    return add(id, record);
}

Zcad::ErrorStatus ZcDbSymbolTable::addExisting(ZcDbObjectId id)
{
    const auto* record = id.isValid() ? ZcDbSymbolTableRecord::cast(id.slot()->object.get()) : nullptr;
    if (!record)
        return Zcad::eNotThatKindOfClass;
    records_.push_back(id);
    // A file may hold names that differ only in letter case, or repeat one: the first record
    // keeps the key, the others answer only to their exact spelling.
    if (!byKey_.emplace(symbolKey(record->name_), id).second)
        sharingKeys_.push_back(id);
    return Zcad::eOk;
}

// The caller must have checked takenByAnother() first: the final emplace does nothing if another
// record holds the new key.
void ZcDbSymbolTable::rename(const std::string& oldName, const std::string& newName,
                             ZcDbObjectId id)
{
    if (const auto sharing = std::ranges::find(sharingKeys_, id); sharing != sharingKeys_.end()) {
        sharingKeys_.erase(sharing);
    } else if (const auto it = byKey_.find(symbolKey(oldName)); it != byKey_.end() && it->second == id) {
        // The old key goes before the new one is entered, so changing "Wall" to "WALL" can enter
        // the same key again.
        byKey_.erase(it);
        // The next record of that key takes it over.
        const auto next = std::ranges::find_if(sharingKeys_, [&](ZcDbObjectId other) {
            return symbolKey(recordName(other)) == symbolKey(oldName);
        });
        if (next != sharingKeys_.end()) {
            byKey_.emplace(symbolKey(oldName), *next);
            sharingKeys_.erase(next);
        }
    }
    byKey_.emplace(symbolKey(newName), id);
}

std::unique_ptr<ZcDbSymbolTableIterator> ZcDbSymbolTable::newIterator() const
{
    // The iterator gets its own copy of the ids; records added later are not visited.
    return std::make_unique<ZcDbSymbolTableIterator>(records_);
}

Zcad::ErrorStatus ZcDbSymbolTable::newIterator(std::unique_ptr<ZcDbSymbolTableIterator>& it) const
{
    it = newIterator();
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSymbolTableRecord::getName(std::string& name) const
{
    name = name_;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSymbolTableRecord::setName(const std::string& name)
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    if (name.empty())
        return Zcad::eInvalidInput;
    ZcDbSymbolTable* table = nullptr;
    // A record without an owner takes any name that is not empty; add() checks for duplicates when
    // it joins a table.
    if (!ownerId().isNull() && zcdbOpenObject(table, ownerId(), ZcDb::kForRead) == Zcad::eOk) {
        const bool taken = table->takenByAnother(name, objectId());
        if (!taken)
            table->rename(name_, name, objectId());
        table->close();
        if (taken)
            return Zcad::eDuplicateRecordName;
    }
    // Assigned last, because rename() needs the old name to find the old key.
    name_ = name;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSymbolTableRecord::setFlags(std::int16_t flags)
{
    return setField(flags_, flags);
}

void ZcDbSymbolTableRecord::setFlagBit(std::int16_t bit, bool on)
{
    // Does not check that the record is writable; callers do that first. Clearing bit 4 in flags 5
    // leaves 1.
    flags_ = static_cast<std::int16_t>(on ? (flags_ | bit) : (flags_ & ~bit));
}
