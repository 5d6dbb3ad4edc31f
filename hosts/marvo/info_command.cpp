/*
 * Prints a summary of a drawing to standard output: its version, the entities of each layout
 * counted by type, then the layer and block names. ShowInfo reads the drawing once and passes it,
 * or the id of one of its tables, to helpers that open tables and records for reading. Records
 * that do not open are skipped and the listing goes on, while a drawing that cannot be read ends
 * in Fail before the summary starts.
 */
#include <iostream>
#include <map>
#include <memory>

#include <CLI/CLI.hpp>

#include "hosts/common/standard_streams.h"
#include "hosts/marvo/subcommands.h"
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "platform/db/layer_table.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/entity_type_name.h"

namespace {

// Table needs only recordIds(), as the names are read through the base class
// ZcDbSymbolTableRecord. A table that does not open gives an empty list.
template <class Table>
std::vector<std::string> RecordNames(ZcDbObjectId tableId)
{
    std::vector<std::string> names;
    ZcDbObjectPointer<Table> table(tableId, ZcDb::kForRead);
    if (!table)
        return names;
    for (const ZcDbObjectId id : table->recordIds()) {
        ZcDbObjectPointer<ZcDbSymbolTableRecord> record(id, ZcDb::kForRead);
        if (record)
            names.push_back(record->getName());
    }
    return names;
}

std::map<std::string, int> EntityCounts(const ZcDbBlockTableRecord& layout)
{
    // The map keeps the types sorted by name, and a type met for the first time starts at 0 before
    // the increment.
    std::map<std::string, int> counts;
    for (const ZcDbObjectId id : layout.entityIds()) {
        ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
        if (entity)
            ++counts[EntityTypeName(*entity.object())];
    }
    return counts;
}

void PrintList(const char* heading, const std::vector<std::string>& names)
{
    std::cout << heading << " (" << names.size() << "):";
    for (const std::string& name : names)
        std::cout << " " << name;
    std::cout << "\n";
}

void PrintLayouts(const ZcDbDatabase& db)
{
    ZcDbObjectPointer<ZcDbBlockTable> blocks(db.blockTableId(), ZcDb::kForRead);
    if (!blocks)
        return;
    for (const ZcDbObjectId id : blocks->recordIds()) {
        ZcDbObjectPointer<ZcDbBlockTableRecord> record(id, ZcDb::kForRead);
        // BlockNames makes the opposite choice, so a record is listed either as a layout or as a
        // block.
        if (!record || !record->isLayout())
            continue;
        std::cout << "entities in " << record->getName() << ":";
        for (const auto& [type, count] : EntityCounts(*record.object()))
            std::cout << " " << type << " " << count;
        std::cout << "\n";
    }
}

std::vector<std::string> BlockNames(const ZcDbDatabase& db)
{
    std::vector<std::string> names;
    ZcDbObjectPointer<ZcDbBlockTable> blocks(db.blockTableId(), ZcDb::kForRead);
    // A table that does not open gives an empty vector here, so the loop is skipped.
    for (const ZcDbObjectId id : blocks ? blocks->recordIds() : std::vector<ZcDbObjectId>{}) {
        ZcDbObjectPointer<ZcDbBlockTableRecord> record(id, ZcDb::kForRead);
        if (record && !record->isLayout())
            names.push_back(record->getName());
    }
    return names;
}

int ShowInfo(const std::string& plan)
{
    const Expected<std::unique_ptr<ZcDbDatabase>> drawing = ReadDrawing(plan);
    if (!drawing.ok())
        return Fail(drawing.error());
    const ZcDbDatabase& db = **drawing;
    std::cout << "file: " << plan << "\n";
    std::cout << "version: " << dxfVersionName(db.version()) << "\n";
    PrintLayouts(db);
    PrintList("layers", RecordNames<ZcDbLayerTable>(db.layerTableId()));
    PrintList("blocks", BlockNames(db));
    return 0;
}

}  // namespace

void AddInfoCommand(CLI::App& program, int& status)
{
    CLI::App* info = program.add_subcommand("info", "version, entities per type and layout, layers, blocks");
    // Shared with the callback, which runs after this function has returned.
    auto plan = std::make_shared<std::string>();
    info->add_option("PLAN.dxf", *plan, "the drawing, - for standard input")->required();
    info->callback([&status, plan] { status = ShowInfo(*plan); });
}
