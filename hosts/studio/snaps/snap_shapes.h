#pragma once

#include <vector>

#include "platform/db/object_id.h"
#include "platform/db/path2d.h"

// What an object snap tells apart: a whole arc or circle snaps differently from the arcs of a
// polyline (its end and middle are those of the arc, a circle has neither).
enum class ShapeKind { kPolyline, kArc, kCircle };

// A curve as the plan shows it, in world XY.
struct SnapShape {
    ShapeKind kind;
    Path2d path;
};

// The curves an entity shows: lines, polylines (old ones too), arcs and circles, and those inside
// a block reference where the reference places them. Hidden entities and layers give none; neither
// do curves a reference scales unevenly, since they are no longer arcs.
std::vector<SnapShape> ShapesOf(ZcDbObjectId entityId);
