/*
 * Reads and replaces an object's extended data as result-buffer chains.
 */
#include "marvo/settings/xdata.h"

#include "platform/db/database.h"
#include "platform/db/object.h"

ResbufChain ReadXData(const ZcDbObject& object, const char* appName)
{
    return ResbufChain(object.xData(appName));
}

Zcad::ErrorStatus WriteXData(ZcDbObject& object, const resbuf& chain)
{
    ZcDbDatabase* database = object.database();
    if (database == nullptr || chain.restype != 1001 || chain.resval.rstring == nullptr)
        return Zcad::eInvalidInput;
    // setXData refuses an application name that the drawing has not registered, so registration
    // comes first.
    if (const auto es = zcdbRegApp(*database, chain.resval.rstring); es != Zcad::eOk)
        return es;
    return object.setXData(&chain);
}
