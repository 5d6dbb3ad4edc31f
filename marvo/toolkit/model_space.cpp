/*
 * Creates entities and appends them to a drawing. Appending moves ownership from the caller to the
 * database, so the creating code holds a new entity in a unique_ptr and releases it only after the
 * append has succeeded.
 */
#include "marvo/toolkit/model_space.h"

#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/mtext.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/ed/host_application_services.h"

namespace {

ZcDbDatabase* WorkingDatabase()
{
    return zcdbHostApplicationServices()->workingDatabase();
}

bool AppendToModelSpaceOf(const ZcDbDatabase& database, ZcDbEntity* entity)
{
    ZcDbObjectId modelSpaceId;
    {
        ZcDbBlockTable* table = nullptr;
        if (database.getBlockTable(table, ZcDb::kForRead) != Zcad::eOk)
            return false;
        const Zcad::ErrorStatus found = table->getAt("*Model_Space", modelSpaceId);
        // Closed before the status is tested, so both outcomes leave the table closed.
        table->close();
        if (found != Zcad::eOk)
            return false;
    }
    ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(modelSpaceId, ZcDb::kForWrite);
    if (!modelSpace)
        return false;
    return modelSpace->appendZcDbEntity(entity) == Zcad::eOk;
}

}  // namespace

bool AppendToModelSpace(ZcDbEntity* entity, ZcDbBlockTableRecord* record)
{
    // A given record is used directly, and the working drawing is not consulted.
    if (record != nullptr)
        return record->appendZcDbEntity(entity) == Zcad::eOk;
    const ZcDbDatabase* database = WorkingDatabase();
    return database != nullptr && AppendToModelSpaceOf(*database, entity);
}

ZcDbObjectId PolylineFromPoints(const std::vector<ZcGePoint2d>& points)
{
    auto polyline = std::make_unique<ZcDbPolyline>(static_cast<unsigned int>(points.size()));
    // The current vertex count as index puts each point at the end, keeping the order of the
    // input.
    for (const ZcGePoint2d& point : points)
        polyline->addVertexAt(polyline->numVerts(), point, 0.0, -1.0, -1.0);
    if (!AppendToModelSpace(polyline.get()))
        return {};
    // Deleting the polyline would now destroy an object the database owns, so the unique_ptr gives
    // it up before it is closed.
    ZcDbPolyline* appended = polyline.release();
    appended->close();
    return appended->objectId();
}

std::unique_ptr<ZcDbMText> CreateMText(const std::string& text, const ZcGePoint3d& location,
                                       double height)
{
    auto mtext = std::make_unique<ZcDbMText>();
    // The defaults come first because they include the current layer, which setLayer below
    // replaces.
    mtext->setDatabaseDefaults(WorkingDatabase());
    // Formatting codes in the text take effect here; text to be shown as typed needs MTextContents
    // first.
    mtext->setContents(text.c_str());
    mtext->setLocation(location);
    mtext->setTextHeight(height);
    mtext->setLayer("0");
    return mtext;
}
