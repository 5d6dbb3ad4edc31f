#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/object_id.h"
#include "platform/ge/point2d.h"
#include "platform/ge/point3d.h"

class ZcDbBlockTableRecord;
class ZcDbEntity;
class ZcDbMText;

// Appends a new entity to the model space of the working drawing, or to the given record (open
// for write; it stays open for the caller). The entity stays open for the caller, who closes
// it. False when nothing was appended: the caller still owns the entity.
bool AppendToModelSpace(ZcDbEntity* entity, ZcDbBlockTableRecord* record = nullptr);

// Appends the new entity to the record (open for write) and closes it; its id, or null when the
// record refused it (the entity is then discarded).
template <class Entity>
ZcDbObjectId AppendClosed(std::unique_ptr<Entity> entity, ZcDbBlockTableRecord& record)
{
    if (!AppendToModelSpace(entity.get(), &record))
        return {};
    Entity* appended = entity.release();
    appended->close();
    return appended->objectId();
}

// An open polyline through the points, straight segments, appended to model space and closed.
// A null id when it could not be appended.
ZcDbObjectId PolylineFromPoints(const std::vector<ZcGePoint2d>& points);

// A new multiline text on layer "0", otherwise with the drawing's defaults; not appended.
std::unique_ptr<ZcDbMText> CreateMText(const std::string& text, const ZcGePoint3d& location,
                                       double height);
