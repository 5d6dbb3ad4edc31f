/*
 * Fills a lightweight polyline from an old-style one, changing no field until the write check and
 * the reading have both succeeded.
 */
#include "platform/db/carried_object.h"
#include "platform/db/old_polyline.h"
#include "platform/db/polyline.h"

Zcad::ErrorStatus ZcDbPolyline::convertFrom(const ZcDbEntity& polyline2d)
{
    if (const auto es = checkWritable(); es != Zcad::eOk) return es;
    const auto* carried = ZcDbCarriedEntity::cast(&polyline2d);
    const auto old = carried ? ReadOldPolyline(*carried) : std::nullopt;
    if (!old || old->threeD) return Zcad::eNotApplicable;
    // Existing vertices are replaced, while thickness_ and plinegen_ keep their earlier values.
    vertices_ = old->vertices;
    closed_ = old->closed;
    constantWidth_ = old->constantWidth;
    elevation_ = old->elevation;
    normal_ = old->normal.normal();
    return Zcad::eOk;
}
