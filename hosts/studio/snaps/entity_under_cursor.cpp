/*
 * Picks by true distance: the index narrows the drawing to the entities near a square around the
 * cursor, and the closest point on each of their curves decides.
 */
#include "hosts/studio/snaps/entity_under_cursor.h"

#include <cmath>

#include "platform/db/object.h"
#include "platform/render/entity_index.h"

std::optional<EntityUnderCursor> FindEntityUnderCursor(const EntityIndex& index, const ZcGePoint2d& cursor,
                                                       double aperture)
{
    // Written as a negation so that a NaN aperture is turned away too.
    if (!(aperture >= 0) || !std::isfinite(cursor.x) || !std::isfinite(cursor.y))
        return std::nullopt;
    const ZcDbViewReading reading;
    std::optional<EntityUnderCursor> nearest;
    double nearestDistance = aperture;
    const Box2d near{cursor.x - aperture, cursor.y - aperture, cursor.x + aperture, cursor.y + aperture, false};
    for (const ZcDbObjectId id : index.query(near)) {
        std::vector<SnapShape> shapes = ShapesOf(id);
        for (const SnapShape& shape : shapes) {
            const auto closest = PathClosestPoint(shape.path, cursor);
            // The limit starts at the aperture and shrinks with each hit; on a tie the later curve
            // wins.
            if (!closest || closest->point.distanceTo(cursor) > nearestDistance)
                continue;
            nearestDistance = closest->point.distanceTo(cursor);
            // Copied, not moved: the loop is still walking these shapes.
            nearest = EntityUnderCursor{id, shapes};
        }
    }
    return nearest;
}
