#pragma once

#include <optional>
#include <vector>

#include "platform/db/path2d.h"

class ZcDbEntity;
class ZcDbPolyline;
struct ZcDbHatchLoop;

// A curve entity's path in the XY plane at height z: a line from start to end (at the start's
// height), an arc counter-clockwise in two halves (a path segment cannot sweep a full turn), a
// circle as two half circles from its rightmost point, a polyline's vertices, a leader's vertices.
struct CurvePath {
    Path2d path;
    double z = 0.0;
};

std::optional<CurvePath> PathOf(const ZcDbEntity& entity);
// A hatch loop as a closed path (elliptic and spline edges are left out).
Path2d PathOfLoop(const ZcDbHatchLoop& loop);
