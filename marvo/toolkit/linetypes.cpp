#include "marvo/toolkit/linetypes.h"

#include "marvo/frame/registry_reader.h"
#include "platform/db/database.h"
#include "platform/db/linetype_table.h"
#include "platform/db/object_pointer.h"

namespace {

bool HasLinetype(const ZcDbDatabase& database, const std::string& name)
{
    const ZcDbObjectPointer<ZcDbLinetypeTable> table(database.linetypeTableId(), ZcDb::kForRead);
    return table && table->has(name);
}

}  // namespace

void EnsureLinetype(const std::string& name)
{
    ZcDbDatabase* database = zcdbWorkingDatabase();
    if (database == nullptr || HasLinetype(*database, name))
        return;
    const std::string folder = ReadInstallPath(kInstallKey, kInstallValue);
    database->loadLineTypeFile(name, folder + "/Marvo.lin");
}
