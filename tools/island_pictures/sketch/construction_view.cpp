/*
 * Reads points, straight segments and arcs out of the island polylines by index, for the marks of
 * the sketch. Results lie in the plane z = 0, and segments wrap round from the last vertex to the
 * first.
 */
#include "tools/island_pictures/sketch/construction_view.h"

#include <cmath>

ZcGePoint3d PointAt(const AxisLine& line, double x)
{
    // On a line from x 2 to x 6, x 5 gives the share 0.75. Shares below 0 or above 1 extend the
    // line; the ends must differ in x, or this divides by zero.
    const double share = (x - line.start.x) / (line.end.x - line.start.x);
    return line.start + (line.end - line.start) * share;
}

ZcGePoint3d MiddleOf(const SegmentArc& arc)
{
    // The sweep carries the arc's direction in its sign, so its size is halved.
    const ZcGePoint2d middle = ArcPointAt(arc, std::abs(arc.sweep) / 2.0);
    return {middle.x, middle.y, 0.0};
}

ZcGePoint3d ConstructionView::vertex(std::size_t polyline, std::size_t index) const
{
    const ZcGePoint2d point = polylines_[polyline].vertices[index].point;
    return {point.x, point.y, 0.0};
}

AxisLine ConstructionView::line(SegmentRef segment) const
{
    const std::size_t count = polylines_[segment.polyline].vertices.size();
    const ZcGePoint3d a = vertex(segment.polyline, segment.segment);
    const ZcGePoint3d b = vertex(segment.polyline, (segment.segment + 1) % count);
    return a.x <= b.x ? AxisLine{a, b} : AxisLine{b, a};
}

SegmentArc ConstructionView::arc(SegmentRef segment) const
{
    const IslandPolyline& polyline = polylines_[segment.polyline];
    const IslandVertex& start = polyline.vertices[segment.segment];
    const IslandVertex& end = polyline.vertices[(segment.segment + 1) % polyline.vertices.size()];
    // The bulge of a segment is stored at its starting vertex, so the end's own bulge plays no
    // part.
    return ArcOf({start.point, end.point, start.bulge}).value();
}
