#pragma once

#include <optional>
#include <vector>

#include "platform/db/path2d.h"
#include "platform/ge/vector3d.h"

class ZcDbEntity;
class ZcDbPolyline;
struct ZcDbHatchLoop;

// A curve entity's path in its own plane (the XY plane of the coordinate system its normal gives)
// at height z: a line from start to end (at the start's height), an arc counter-clockwise in two
// halves (a path segment cannot sweep a full turn), a circle as two half circles from its
// rightmost point, a polyline's vertices (old-style ones too, a 3-D one at the height of its first
// vertex), a leader's vertices.
struct CurvePath {
    Path2d path;
    double z = 0.0;
    ZcGeVector3d normal{0, 0, 1};
};

std::optional<CurvePath> PathOf(const ZcDbEntity& entity);
// The path as the plan shows it, in world XY at its world height; nullopt also for a curve whose
// plane is tilted, since its plan view is no path of lines and arcs.
std::optional<CurvePath> PlanPathOf(const ZcDbEntity& entity);
// A hatch loop as a closed path (elliptic and spline edges are left out).
Path2d PathOfLoop(const ZcDbHatchLoop& loop);
