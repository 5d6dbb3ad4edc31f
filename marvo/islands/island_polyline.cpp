/*
 * Builds polyline vertices, works out the bulges of their arcs and tells whether the resulting
 * coordinates can be drawn.
 */
#include "marvo/islands/island_polyline.h"

#include <algorithm>
#include <cmath>

#include "marvo/geometry/bulges.h"

Turn Opposite(Turn turn)
{
    return turn == Turn::Clockwise ? Turn::CounterClockwise : Turn::Clockwise;
}

double ArcBulge(ZcGePoint3d start, ZcGePoint3d end, ZcGePoint3d centre, Turn turn)
{
    // Checked first, as coincident ends span no angle to take a bulge from.
    if (start.isEqualTo(end))
        return 0.0;
    if (turn == Turn::Clockwise)
        return ArcBulgeCw(start, end, centre);
    // A counter-clockwise arc is the clockwise one from end to start walked backwards, so the ends
    // swap and the sign flips.
    return -ArcBulgeCw(end, start, centre);
}

IslandVertex Vertex(ZcGePoint3d point, double bulge) { return {point.to2d(), bulge}; }

bool IsFinite(ZcGePoint3d point)
{
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// Vertex widths are not checked, and a polyline without vertices counts as finite.
bool IsFinite(const IslandPolyline& polyline)
{
    return std::ranges::all_of(polyline.vertices, [](const IslandVertex& vertex) {
        return std::isfinite(vertex.point.x) && std::isfinite(vertex.point.y) &&
               std::isfinite(vertex.bulge);
    });
}

bool IsFinite(const std::vector<IslandPolyline>& polylines)
{
    return std::ranges::all_of(polylines,
                               [](const IslandPolyline& polyline) { return IsFinite(polyline); });
}
