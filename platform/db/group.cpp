/*
 * Keeps an ordered list of member ids without duplicates when they come through append(), and
 * registers the group as a persistent reactor on its members. The group does not store its name
 * but asks the owning dictionary for it. Members may be erased while still listed, so readers
 * choose between the raw list and the live one.
 */
#include "platform/db/group.h"

#include <algorithm>

#include "platform/db/dictionary.h"
#include "platform/db/object_slot.h"

ZCRX_DEFINE_MEMBERS(ZcDbGroup, ZcDbObject)

ZcDbGroup::ZcDbGroup(const std::string& description, bool selectable)
    : description_(description), selectable_(selectable)
{
}

std::string ZcDbGroup::name() const
{
    // Stays empty when the owner cannot be opened as a dictionary, as for a group that has none.
    std::string key;
    ZcDbDictionary* dict = nullptr;
    if (zcdbOpenObject(dict, ownerId(), ZcDb::kForRead) != Zcad::eOk)
        return key;
    dict->nameAt(objectId(), key);
    dict->close();
    return key;
}

Zcad::ErrorStatus ZcDbGroup::setDescription(const std::string& text)
{
    return setField(description_, text);
}

Zcad::ErrorStatus ZcDbGroup::setSelectable(bool selectable)
{
    return setField(selectable_, selectable);
}

Zcad::ErrorStatus ZcDbGroup::append(ZcDbObjectId id)
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    if (!id.isValid())
        return Zcad::eNullObjectId;
    // A group outside a database has nothing to compare with, so the check applies only once it is
    // in one.
    if (database() && id.database() != database())
        return Zcad::eWrongDatabase;
    if (has(id))
        return Zcad::eAlreadyInDb;
    members_.push_back(id);
    // Without an id of its own the group cannot be named as a reactor, so members taken before
    // then are only listed.
    if (!objectId().isNull())
        id.slot()->object->addPersistentReactor(objectId());
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbGroup::append(const std::vector<ZcDbObjectId>& ids)
{
    // Stops at the first failure and keeps what was added: for a, b, b, c the group holds a and b,
    // returns eAlreadyInDb and never reaches c.
    for (const ZcDbObjectId& id : ids)
        if (const auto es = append(id); es != Zcad::eOk)
            return es;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbGroup::remove(ZcDbObjectId id)
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    const auto it = std::find(members_.begin(), members_.end(), id);
    if (it == members_.end())
        return Zcad::eKeyNotFound;
    members_.erase(it);
    if (id.isValid())
        id.slot()->object->removePersistentReactor(objectId());
    return Zcad::eOk;
}

bool ZcDbGroup::has(ZcDbObjectId id) const
{
    return std::find(members_.begin(), members_.end(), id) != members_.end();
}

// Can be shorter than numEntities(), which counts erased members too.
std::vector<ZcDbObjectId> ZcDbGroup::allEntityIds() const
{
    std::vector<ZcDbObjectId> live;
    for (const ZcDbObjectId& id : members_)
        if (id.isValid() && !id.isErased())
            live.push_back(id);
    return live;
}
