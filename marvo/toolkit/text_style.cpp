/*
 * Looks a text style up by name in the working database and adds it when the lookup fails. The
 * table is opened for read and upgraded to write only for an addition, so finding an existing
 * style needs no write access.
 */
#include "marvo/toolkit/text_style.h"

#include <memory>

#include "platform/db/database.h"
#include "platform/db/text_style_table.h"
#include "platform/ed/host_application_services.h"

namespace {

constexpr const char* kFontFile = "Sevrata.ttf";
constexpr double kTextSize = 1.0;

ZcDbObjectId AddTextStyle(ZcDbTextStyleTable& table, const char* name)
{
    auto style = std::make_unique<ZcDbTextStyleTableRecord>();
    style->setName(name);
    style->setFileName(kFontFile);
    style->setTextSize(kTextSize);
    ZcDbObjectId id;
    // A refused record still belongs to the unique_ptr, which deletes it on return.
    if (table.add(id, style.get()) != Zcad::eOk)
        return {};
    // Once added, the record belongs to the database, so it is released and closed; deleting it
    // here would leave the table with a dangling object.
    style.release()->close();
    return id;
}

}  // namespace

ZcDbObjectId EnsureTextStyle(const char* name)
{
    const ZcDbDatabase* database = zcdbHostApplicationServices()->workingDatabase();
    if (database == nullptr)
        return {};
    ZcDbTextStyleTable* table = nullptr;
    if (database->getTextStyleTable(table, ZcDb::kForRead) != Zcad::eOk)
        return {};
    ZcDbObjectId id;
    if (table->getAt(name, id) != Zcad::eOk && table->upgradeOpen() == Zcad::eOk)
        id = AddTextStyle(*table, name);
    table->close();
    return id;
}
