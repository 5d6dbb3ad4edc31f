#pragma once

#include <vector>

#include "platform/ge/point2d.h"
#include "platform/ge/point3d.h"

// A vertex as the polyline receives it: the bulge of the segment that starts here, and no
// width of its own (-1).
struct IslandVertex {
    ZcGePoint2d point;
    double bulge = 0.0;
    double startWidth = -1.0;
    double endWidth = -1.0;
};

// A lightweight polyline of the island drawing; it takes the layer, colour and linetype the
// host gives new entities.
struct IslandPolyline {
    std::vector<IslandVertex> vertices;
    bool closed = false;
};

enum class Turn { Clockwise, CounterClockwise };

Turn Opposite(Turn turn);

// The bulge of the arc about centre from start to end turning the given way. Coincident ends
// (a corner radius of 0, a nose of no width) make no arc: the corner stays sharp.
double ArcBulge(ZcGePoint3d start, ZcGePoint3d end, ZcGePoint3d centre, Turn turn);

IslandVertex Vertex(ZcGePoint3d point, double bulge = 0.0);

bool IsFinite(ZcGePoint3d point);
bool IsFinite(const IslandPolyline& polyline);
bool IsFinite(const std::vector<IslandPolyline>& polylines);
