#pragma once

#include <vector>

#include "platform/db/object_id.h"
#include "platform/ge/matrix3d.h"
#include "platform/ge/point3d.h"

// Model-space entities of the working drawing in drawing order (erased ones left out); empty
// when there is no working drawing.
std::vector<ZcDbObjectId> ModelSpaceEntities();

// Half the side of the pick box in drawing units.
double PickAperture();

// The entity nearest the point (world coordinates) within the pick box; of equally near
// entities the one drawn last. Null when none is that near.
ZcDbObjectId NearestEntity(const ZcGePoint3d& worldPoint);

// A selection window: corners in user coordinates.
struct SelectionWindow {
    ZcGePoint3d corner1, corner2;
    ZcGeMatrix3d userToWorld;
};
// Window selection takes entities wholly inside; crossing selection also those it touches.
bool InsideWindow(ZcDbObjectId id, const SelectionWindow& window);
bool CrossesWindow(ZcDbObjectId id, const SelectionWindow& window);
