/*
 * Opens dictionaries and their entries by name below the working drawing's named-objects
 * dictionary. A lookup reads first and turns to the write path only when the name is missing. A
 * step that fails yields a pointer that is not open, so callers test the result before using it.
 */
#include "marvo/settings/named_dictionary.h"

#include <memory>

#include "platform/db/database.h"

namespace {

// The id of the new entry, or null when the named-objects dictionary refuses it.
ZcDbObjectId AddEmptyDictionary(const ZcDbDatabase& database, const std::string& name)
{
    ZcDbObjectPointer<ZcDbDictionary> named(database.namedObjectsDictionaryId(), ZcDb::kForWrite);
    if (!named)
        return {};
    auto dictionary = std::make_unique<ZcDbDictionary>();
    ZcDbObjectId id;
    if (named->setAt(name, dictionary.get(), id) != Zcad::eOk)
        return {};
    // After setAt succeeds the database owns the dictionary, so it is released and closed, not
    // deleted. On the refusal above, the unique_ptr still owns it and deletes it.
    dictionary.release()->close();
    return id;
}

ZcDbObjectId FindOrAddDictionary(const ZcDbDatabase& database, const std::string& name)
{
    ZcDbObjectId id;
    {
        // The inner block closes this pointer before AddEmptyDictionary opens the same dictionary
        // for write, which would fail while it is still open for read.
        const ZcDbObjectPointer<ZcDbDictionary> named(database.namedObjectsDictionaryId(),
                                                      ZcDb::kForRead);
        if (!named)
            return {};
        if (named->getAt(name, id) == Zcad::eOk)
            return id;
    }
    return AddEmptyDictionary(database, name);
}

}  // namespace

ZcDbObjectPointer<ZcDbDictionary> GetNamedDictionary(const std::string& name)
{
    const ZcDbDatabase* database = zcdbWorkingDatabase();
    if (database == nullptr)
        return {};
    const ZcDbObjectId id = FindOrAddDictionary(*database, name);
    if (id.isNull())
        return {};
    return ZcDbObjectPointer<ZcDbDictionary>(id, ZcDb::kForRead);
}

ZcDbObjectPointer<ZcDbObject> GetDictionaryEntry(const ZcDbDictionary& dictionary,
                                                 const std::string& key)
{
    ZcDbObjectId id;
    if (dictionary.getAt(key, id) != Zcad::eOk)
        return {};
    return ZcDbObjectPointer<ZcDbObject>(id, ZcDb::kForWrite);
}
