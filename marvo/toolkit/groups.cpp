/*
 * Creates groups in the working drawing's group dictionary and fills anonymous ones with entities.
 */
#include "marvo/toolkit/groups.h"

#include <memory>

#include "platform/db/database.h"
#include "platform/db/dictionary.h"

ZcDbObjectPointer<ZcDbGroup> CreateGroup(const std::string& name, ZcDb::OpenMode dictionaryMode)
{
    const ZcDbDatabase* database = zcdbWorkingDatabase();
    if (database == nullptr)
        return {};
    ZcDbDictionary* groups = nullptr;
    if (database->getGroupDictionary(groups, dictionaryMode) != Zcad::eOk)
        return {};
    auto group = std::make_unique<ZcDbGroup>(std::string(), true);
    ZcDbObjectId id;
    const Zcad::ErrorStatus added = groups->setAt(name, group.get(), id);
    groups->close();
    // The unique_ptr still owns a refused group and deletes it here.
    if (added != Zcad::eOk)
        return {};
    // The database owns the group from now on; it is closed so that it can be opened again by its
    // id.
    group.release()->close();
    return ZcDbObjectPointer<ZcDbGroup>(id, ZcDb::kForWrite);
}

void GroupAnonymously(const std::vector<ZcDbObjectId>& ids)
{
    if (ids.empty())
        return;
    if (const auto group = CreateGroup("*"); group)
        group->append(ids);
}
