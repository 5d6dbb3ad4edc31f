#pragma once

#include <optional>

#include "platform/db/path2d.h"
#include "platform/ge/matrix3d.h"

// A transformation that keeps the XY plane's shapes: a uniform scale, a turn and perhaps a mirror
// (about the X axis, applied first), with heights mapped on their own. Circles stay circles and
// bulges keep their size under it; other matrices distort arcs.
struct PlaneSimilarity {
    double scale = 1.0;
    double rotation = 0.0;
    bool mirrored = false;
};

std::optional<PlaneSimilarity> AsPlaneSimilarity(const ZcGeMatrix3d& m);

// Where a direction angle in the plane points after the transformation.
double MapAngle(const PlaneSimilarity& s, double angle);
ZcGePoint2d TransformXY(const ZcGeMatrix3d& m, const ZcGePoint2d& p, double z);
double TransformZ(const ZcGeMatrix3d& m, double z);
// The path after a plane similarity: points moved, bulges reversed by a mirror.
Path2d TransformPath(const Path2d& path, double z, const ZcGeMatrix3d& m, const PlaneSimilarity& s);
