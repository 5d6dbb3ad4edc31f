#pragma once

#include <vector>

#include "platform/db/path2d.h"
#include "platform/render/affine2d.h"
#include "platform/ge/vector3d.h"

// From an entity's object coordinate system (given by its normal) to the drawing's plan view.
Affine2d OcsToWorld(const ZcGeVector3d& normal);

// An open arc path counter-clockwise for a positive sweep, in pieces of at most half a turn.
Path2d ArcPath(const ZcGePoint2d& centre, double radius, double startAngle, double sweep);
Path2d CirclePath(const ZcGePoint2d& centre, double radius);
// A closed path through the points (straight segments).
Path2d PolygonPath(const std::vector<ZcGePoint2d>& points, bool closed = true);

// Points along the path, arcs in steps of at most maxStep radians (for measuring and outlines).
std::vector<ZcGePoint2d> FlattenPath(const Path2d& path, double maxStep);
