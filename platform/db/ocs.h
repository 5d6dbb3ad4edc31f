#pragma once

#include "platform/ge/matrix3d.h"

// From an entity's object coordinate system, given by its normal, to world coordinates, by the
// arbitrary axis rule of drawing files. A normal of (0, 0, -1) mirrors x and z.
ZcGeMatrix3d OcsToWcs(const ZcGeVector3d& normal);
// The world transformation m as it acts on coordinates in the plane of that normal.
ZcGeMatrix3d InPlaneOf(const ZcGeMatrix3d& m, const ZcGeVector3d& normal);
