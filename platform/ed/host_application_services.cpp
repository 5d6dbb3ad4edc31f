/*
 * Forwards the working-drawing calls to the database's global functions; the one shared services
 * object holds no data of its own.
 */
#include "platform/ed/host_application_services.h"

#include "platform/db/database.h"

ZcDbDatabase* ZcDbHostApplicationServices::workingDatabase() const { return zcdbWorkingDatabase(); }

void ZcDbHostApplicationServices::setWorkingDatabase(ZcDbDatabase* database) { zcdbSetWorkingDatabase(database); }

ZcDbHostApplicationServices* zcdbHostApplicationServices()
{
    static ZcDbHostApplicationServices services;
    return &services;
}
