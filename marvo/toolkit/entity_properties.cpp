/*
 * Changes entities in place. Two of the functions work on entities the caller has already opened,
 * while the layer change opens its entity by id and closes it on return.
 */
#include "marvo/toolkit/entity_properties.h"

#include <vector>

#include "platform/db/line.h"
#include "platform/db/object_pointer.h"

void CopyEntityProperties(const ZcDbEntity& source, ZcDbEntity& target)
{
    target.setLayer(source.layer().c_str());
    target.setColor(source.color());
    target.setLinetype(source.linetype().c_str());
    target.setLinetypeScale(source.linetypeScale());
    target.setLineWeight(source.lineWeight());
}

void TrimLineToBoundary(ZcDbLine& line, const ZcDbEntity& boundary)
{
    std::vector<ZcGePoint3d> crossings;
    line.intersectWith(&boundary, crossings);
    // A line from (0, 0) to (10, 0) crossed at x = 2 and x = 8 keeps the part between them;
    // crossings beyond the second are ignored.
    if (crossings.size() < 2)
        return;
    line.setStartPoint(crossings[0]);
    line.setEndPoint(crossings[1]);
}

void SetEntityLayer(ZcDbObjectId id, const std::string& layer)
{
    if (const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForWrite); entity)
        entity->setLayer(layer.c_str());
}
