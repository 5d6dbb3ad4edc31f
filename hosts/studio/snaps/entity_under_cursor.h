#pragma once

#include <optional>
#include <vector>

#include "hosts/studio/snaps/snap_shapes.h"
#include "platform/ge/point2d.h"

class EntityIndex;

// The entity a pick at the cursor takes, with its curves to highlight.
struct EntityUnderCursor {
    ZcDbObjectId id;
    std::vector<SnapShape> shapes;
};

// Of the entities whose curves pass within the aperture (drawing units) of the cursor, the nearest,
// as the host's pick chooses; none when no curve passes that near.
std::optional<EntityUnderCursor> FindEntityUnderCursor(const EntityIndex& index, const ZcGePoint2d& cursor,
                                                       double aperture);
