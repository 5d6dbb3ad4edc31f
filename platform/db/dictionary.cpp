/*
 * Keeps pairs of key and object id in insertion order and finds keys by a linear search that
 * ignores case. Lookup, replacement and removal by key go through find, which also sees entries
 * whose object is erased; getAt and newIterator are where those get hidden. setAt does the main
 * work: it makes the object resident, settles the final key, sets the owner, then replaces or
 * appends the entry.
 */
#include "platform/db/dictionary.h"

#include <algorithm>

#include "platform/db/database.h"
#include "platform/db/group.h"
#include "platform/db/symbol_table.h"

ZCRX_DEFINE_MEMBERS(ZcDbDictionary, ZcDbObject)

ZcDbDictionary::ZcDbDictionary(const ZcDbDictionary& other)
    : ZcDbObject(other), hardOwner_(other.hardOwner_), mergeStyle_(other.mergeStyle_)
{
}

// The copy constructor leaves entries_ empty; they come over in this separate step. The ids are
// copied unchanged, so they name the same objects as in the source, which must itself be a
// ZcDbDictionary for the cast to hold.
void ZcDbDictionary::copyLinksFrom(const ZcDbObject& source)
{
    entries_ = static_cast<const ZcDbDictionary&>(source).entries_;
}

std::vector<ZcDbDictionary::Entry>::const_iterator ZcDbDictionary::find(const std::string& key) const
{
    const std::string wanted = symbolKey(key);
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const Entry& e) { return symbolKey(e.key) == wanted; });
}

Zcad::ErrorStatus ZcDbDictionary::getAt(const std::string& key, ZcDbObjectId& id) const
{
    id = ZcDbObjectId();
    const auto it = find(key);
    if (it == entries_.end() || it->id.isErased())
        return Zcad::eKeyNotFound;
    id = it->id;
    return Zcad::eOk;
}

bool ZcDbDictionary::has(const std::string& key) const
{
    ZcDbObjectId id;
    return getAt(key, id) == Zcad::eOk;
}

bool ZcDbDictionary::has(ZcDbObjectId id) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
}

Zcad::ErrorStatus ZcDbDictionary::nameAt(ZcDbObjectId id, std::string& key) const
{
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return e.id == id; });
    if (it == entries_.end())
        return Zcad::eKeyNotFound;
    key = it->key;
    return Zcad::eOk;
}

std::string ZcDbDictionary::resolveKey(const std::string& key)
{
    if (key != "*" || !database())
        return key;
    std::string unique;
    // An entry read from a file may already hold the next name, so names are drawn until one is
    // free here.
    do
        unique = database()->nextAnonymousName("*A");
    while (find(unique) != entries_.end());
    return unique;
}

Zcad::ErrorStatus ZcDbDictionary::setAt(const std::string& key, ZcDbObject* object,
                                        ZcDbObjectId& id)
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    if (!object)
        return Zcad::eNullObjectPointer;
    if (key.empty())
        return Zcad::eInvalidInput;
    if (!database())
        return Zcad::eNotInDatabase;
    const bool resident = !object->objectId().isNull();
    if (resident && object->database() != database())
        return Zcad::eWrongDatabase;
    // Only a new object is added. After this both kinds have an id, which is read from the object
    // itself.
    if (!resident)
        if (const auto es = database()->addZcDbObject(id, object); es != Zcad::eOk)
            return es;
    id = object->objectId();
    const std::string name = resolveKey(key);
    if (auto* group = ZcDbGroup::cast(object); group && name != key)
        group->setAnonymous(true);
    object->setOwnerId(objectId());
    if (const auto it = find(name); it != entries_.end()) {
        ZcDbObject* old = nullptr;
        // Setting the same object again under its own key must not erase it, hence the id test.
        if (it->id != id && openObjectRaw(old, it->id, ZcDb::kForWrite) == Zcad::eOk) {
            if (old->ownerId() == objectId())
                old->erase();
            old->close();
        }
        // find gives a const iterator, so the write goes through the index. The entry keeps its
        // place and the old spelling of its key.
        entries_[static_cast<std::size_t>(it - entries_.begin())].id = id;
        return Zcad::eOk;
    }
    entries_.push_back({name, id});
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbDictionary::remove(const std::string& key)
{
    ZcDbObjectId removed;
    return remove(key, removed);
}

Zcad::ErrorStatus ZcDbDictionary::remove(const std::string& key, ZcDbObjectId& removedId)
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    const auto it = find(key);
    if (it == entries_.end())
        return Zcad::eKeyNotFound;
    // Copied first, because erase invalidates the iterator.
    removedId = it->id;
    entries_.erase(it);
    return Zcad::eOk;
}

std::unique_ptr<ZcDbDictionaryIterator> ZcDbDictionary::newIterator() const
{
    // The iterator gets its own copy, so later changes to the dictionary do not disturb a walk.
    std::vector<Entry> live;
    for (const Entry& e : entries_)
        if (!e.id.isErased())
            live.push_back(e);
    return std::make_unique<ZcDbDictionaryIterator>(std::move(live));
}
