#pragma once

#include "platform/db/object_id.h"
#include "platform/ge/vector3d.h"

class ZcDbEntity;

// Adds a new entity to the working drawing's model space and closes it; the entity is deleted
// and the id null when it cannot be added.
ZcDbObjectId AddToModelSpace(ZcDbEntity* entity);

// The user coordinate system's z axis in world coordinates: the normal of what is drawn in it.
ZcGeVector3d UserNormal();
