#pragma once

#include "platform/ed/result_codes.h"
#include "platform/ge/point3d.h"

// A point the user gave (user coordinate system) in world coordinates, where entities live.
ZcGePoint3d InWorld(const ads_point user);
ZcGePoint3d InWorld(const ZcGePoint3d& user);
// A user point in the object coordinate system of what is drawn in the user system (normal
// UserNormal()): where arcs keep their centres and polylines their vertices and elevation.
ZcGePoint3d InObjectSystem(const ZcGePoint3d& user);
