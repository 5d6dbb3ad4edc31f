/*
 * Looks up, creates and names block definitions of the working drawing. Lookups go through the
 * block table to an id, and the id is then opened through an object pointer that closes the
 * definition when it goes out of scope. A pointer that is not open stands for failure of whatever
 * kind, so callers test it before use.
 */
#include "marvo/toolkit/block_definitions.h"

#include <memory>

#include "platform/db/block_reference.h"
#include "platform/db/database.h"

namespace {

ZcDbObjectId FindBlockId(const ZcDbDatabase& database, const std::string& name)
{
    ZcDbBlockTable* table = nullptr;
    if (database.getBlockTable(table, ZcDb::kForRead) != Zcad::eOk)
        return {};
    // Starts null and stays null when the table has no such name, so the caller needs only
    // isNull().
    ZcDbObjectId id;
    table->getAt(name, id);
    table->close();
    return id;
}

// Adds a new empty definition; the new definition is discarded when the table refuses it.
BlockDefinition AddBlock(const ZcDbDatabase& database, const std::string& name,
                         ZcDb::OpenMode tableMode)
{
    ZcDbBlockTable* table = nullptr;
    if (database.getBlockTable(table, tableMode) != Zcad::eOk)
        return {};
    auto record = std::make_unique<ZcDbBlockTableRecord>();
    record->setName(name);
    record->setOrigin(ZcGePoint3d::kOrigin);
    ZcDbObjectId id;
    const Zcad::ErrorStatus added = table->add(id, record.get());
    // Closed before the result is tested, so that a refused name does not leave the table open.
    table->close();
    if (added != Zcad::eOk)
        return {};
    // Once added, the record belongs to the database, so the unique_ptr must let go of it. Closing
    // it allows the next line to open it again through its id.
    record.release()->close();
    return BlockDefinition(id, ZcDb::kForWrite);
}

}  // namespace

BlockDefinition FindBlockDefinition(const std::string& name, ZcDb::OpenMode mode)
{
    const ZcDbDatabase* database = zcdbWorkingDatabase();
    if (database == nullptr)
        return {};
    const ZcDbObjectId id = FindBlockId(*database, name);
    if (id.isNull())
        return {};
    return BlockDefinition(id, mode);
}

BlockDefinition GetOrCreateBlockDefinition(const std::string& name, ZcDb::OpenMode mode)
{
    if (BlockDefinition existing = FindBlockDefinition(name, mode))
        return existing;
    const ZcDbDatabase* database = zcdbWorkingDatabase();
    if (database == nullptr)
        return {};
    return AddBlock(*database, name, ZcDb::kForWrite);
}

BlockDefinition CreateAnonymousBlock(ZcDb::OpenMode tableMode)
{
    const ZcDbDatabase* database = zcdbWorkingDatabase();
    if (database == nullptr)
        return {};
    return AddBlock(*database, "*U", tableMode);
}

std::string GetBlockName(const ZcDbBlockReference& reference)
{
    const BlockDefinition definition(reference.blockTableRecord(), ZcDb::kForRead);
    return definition ? definition->getName() : std::string();
}
