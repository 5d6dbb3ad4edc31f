/*
 * Checks the working drawing's linetype table and loads a linetype from file only when it is
 * missing, so the registry is not read for one already present.
 */
#include "marvo/toolkit/linetypes.h"

#include "marvo/frame/registry_reader.h"
#include "marvo/resources/resource_ids.h"
#include "marvo/toolkit/host_commands.h"
#include "marvo/toolkit/resource_text.h"
#include "platform/db/database.h"
#include "platform/db/linetype_table.h"
#include "platform/db/object_pointer.h"

namespace {

bool HasLinetype(const ZcDbDatabase& database, const std::string& name)
{
    // The pointer closes the table on return, so the table is not still held open here when
    // EnsureLinetype loads the file.
    const ZcDbObjectPointer<ZcDbLinetypeTable> table(database.linetypeTableId(), ZcDb::kForRead);
    return table && table->has(name);
}

}  // namespace

bool EnsureLinetype(const std::string& name)
{
    ZcDbDatabase* database = zcdbWorkingDatabase();
    if (database == nullptr)
        return false;
    if (HasLinetype(*database, name))
        return true;
    const std::string folder = ReadInstallPath(kInstallKey, kInstallValue);
    if (database->loadLineTypeFile(name, folder + "/Marvo.lin") == Zcad::eOk)
        return true;
    PrintError(FormatResourceString(ResId::kMsgLinetypeNotLoaded, name));
    return false;
}
