#pragma once

#include <cstddef>

#include "marvo/islands/island_build.h"
#include "platform/db/segment2d.h"
#include "platform/ge/point3d.h"
#include "tools/island_pictures/sketch/sketch_layout.h"

// A straight segment with its ends in the order of the axis: the roundabout's end first.
struct AxisLine {
    ZcGePoint3d start, end;
};

// The point of the line (extended as needed) at the given distance along the axis.
ZcGePoint3d PointAt(const AxisLine& line, double x);

ZcGePoint3d MiddleOf(const SegmentArc& arc);

// The construction's polylines read through the type's layout.
class ConstructionView {
public:
    ConstructionView(const IslandPolylines& polylines, const SketchLayout& layout)
        : polylines_(polylines), layout_(layout)
    {
    }

    const IslandPolylines& polylines() const { return polylines_; }
    const SketchLayout& layout() const { return layout_; }

    ZcGePoint3d vertex(std::size_t polyline, std::size_t index) const;
    AxisLine line(SegmentRef segment) const;
    // The segment must be an arc.
    SegmentArc arc(SegmentRef segment) const;

private:
    const IslandPolylines& polylines_;
    const SketchLayout& layout_;
};
