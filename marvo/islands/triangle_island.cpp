#include "marvo/islands/triangle_island.h"

#include <cmath>
#include <utility>

#include "marvo/geometry/intersections.h"
#include "marvo/geometry/lines.h"
#include "marvo/geometry/points.h"
#include "marvo/islands/island_frame.h"
#include "marvo/islands/island_joint.h"
#include "marvo/islands/island_shape.h"
#include "marvo/islands/island_side.h"

namespace {

// The triangle with its base on the roundabout's circle and its apex X on the axis, and the
// island's far end about E.
struct Triangle {
    ZcGePoint3d BL, BR, X;
    ZcGePoint3d E, EL, ER;
};

// The island's corner fillet at a base corner: its centre and its tangent points on the base
// and on the side.
struct Fillet {
    ZcGePoint3d centre, onBase, onSide;
};

Triangle MakeTriangle(const IslandFrame& frame, const IslandParameters& p, double alpha)
{
    const double apexDistance = (p.S / 2.0) / std::tan(alpha);
    Triangle t;
    t.BL = PointAlong(frame.P1, frame.Q, p.S / 2.0);
    t.BR = PointAlong(frame.P1, frame.Q, -p.S / 2.0);
    t.X = PointAlong(frame.P1, frame.P2, apexDistance);
    t.E = PointAlong(frame.P1, frame.P2, p.L);
    t.EL = FootOnLine(t.E, t.BL, t.X);
    t.ER = FootOnLine(t.E, t.BR, t.X);
    return t;
}

Fillet MakeFillet(const Triangle& t, ZcGePoint3d corner, ZcGePoint3d otherCorner, double r)
{
    const PointArray base = OffsetSegment(t.BL, t.BR, t.X, r);
    const PointArray side = OffsetSegment(corner, t.X, otherCorner, r);
    const ZcGePoint3d centre = LineIntersection(base[0], base[1], side[0], side[1]);
    return {centre, FootOnLine(centre, t.BL, t.BR), FootOnLine(centre, corner, t.X)};
}

IslandPolyline Closed(std::vector<IslandVertex> vertices) { return {std::move(vertices), true}; }

// One closed outline, or two portions either side of the pedestrian crossing.
IslandPolylines Island(const Triangle& t, const IslandParameters& p, double alpha)
{
    const Fillet left = MakeFillet(t, t.BL, t.BR, p.R1);
    const Fillet right = MakeFillet(t, t.BR, t.BL, p.R1);
    // By symmetry the left corner's bulge serves the right one too.
    const double f = ArcBulge(left.onBase, left.onSide, left.centre, Turn::Clockwise);
    const double g = ArcBulge(t.EL, t.ER, t.E, Turn::Clockwise);
    if (p.L1 == 0.0) {
        return {Closed({Vertex(left.onBase, f), Vertex(left.onSide), Vertex(t.EL, g),
                        Vertex(t.ER), Vertex(right.onSide, f), Vertex(right.onBase)})};
    }
    // Distances along the slanted sides that match distances along the axis.
    const double c = std::abs(std::cos(alpha));
    const double crossingStart = (p.L - (p.L1 + p.L2)) / c;
    const double crossingEnd = (p.L - p.L1) / c;
    const ZcGePoint3d M1L = PointAlong(t.BL, t.X, crossingStart);
    const ZcGePoint3d M1R = PointAlong(t.BR, t.X, crossingStart);
    const ZcGePoint3d M2L = PointAlong(t.BL, t.X, crossingEnd);
    const ZcGePoint3d M2R = PointAlong(t.BR, t.X, crossingEnd);
    return {Closed({Vertex(left.onBase, f), Vertex(left.onSide), Vertex(M1L), Vertex(M1R),
                    Vertex(right.onSide, f), Vertex(right.onBase)}),
            Closed({Vertex(M2L), Vertex(t.EL, g), Vertex(t.ER), Vertex(M2R)})};
}

IslandPolyline Outline(const Triangle& t) { return Closed({Vertex(t.BL), Vertex(t.X), Vertex(t.BR)}); }

// From the road, bending with the side's bend radius into the edge beside the island, and
// along it to the joint with the roundabout.
IslandPolyline Edge(const IslandFrame& frame, const Triangle& t, ZcGePoint3d corner,
                    const IslandSide& side, double roadWidth)
{
    const PointArray road = OffsetSegment(frame.P1, frame.P2, corner, roadWidth / 2.0);
    const PointArray edge = OffsetSegment(corner, t.X, frame.P1, -side.width);
    const PointArray roadMoved = OffsetSegment(road[0], road[1], frame.P1, -side.bendRadius);
    const PointArray edgeMoved = OffsetSegment(edge[0], edge[1], frame.P1, -side.bendRadius);
    const ZcGePoint3d K = LineIntersection(roadMoved[0], roadMoved[1], edgeMoved[0], edgeMoved[1]);
    const ZcGePoint3d onRoad = FootOnLine(K, road[0], road[1]);
    const ZcGePoint3d onEdge = FootOnLine(K, edge[0], edge[1]);
    const RoundaboutJoint joint = JoinRoundabout(frame, edge[0], edge[1], side.jointRadius);
    return {{Vertex(onRoad, ArcBulge(onRoad, onEdge, K, side.turn)), Vertex(onEdge),
             Vertex(joint.onEdge, ArcBulge(joint.onEdge, joint.onCircle, joint.centre, side.turn)),
             Vertex(joint.onCircle)}};
}

struct Construction {
    IslandFrame frame;
    Triangle triangle;
    IslandPolyline inlet, outlet;
};

IslandFailure Diagnose(const Construction& c)
{
    const Triangle& t = c.triangle;
    if (t.BL.isEqualTo(t.BR))
        return IslandFailure::Width;
    // A vertical slant puts the apex on the base.
    if (!IsFinite(t.X) || t.X.isEqualTo(c.frame.P1))
        return IslandFailure::Slant;
    if (!IsFinite(c.inlet))
        return IslandFailure::InletEdge;
    if (!IsFinite(c.outlet))
        return IslandFailure::OutletEdge;
    // Only the island and its triangle are left; they collapse with the width.
    return IslandFailure::Width;
}

IslandShape TriangleShape(const IslandFrame& frame, const IslandParameters& parameters,
                          double alpha)
{
    Construction c;
    c.frame = frame;
    c.triangle = MakeTriangle(frame, parameters, alpha);
    c.inlet = Edge(frame, c.triangle, c.triangle.BL, InletSide(parameters), parameters.Sd);
    c.outlet = Edge(frame, c.triangle, c.triangle.BR, OutletSide(parameters), parameters.Sd);

    IslandPolylines polylines = Island(c.triangle, parameters, alpha);
    polylines.push_back(Outline(c.triangle));
    polylines.push_back(c.inlet);
    polylines.push_back(c.outlet);
    return {std::move(polylines), [c] { return Diagnose(c); }};
}

}  // namespace

IslandBuild BuildTriangleIsland(const IslandParameters& parameters, ZcGePoint3d P1,
                                ZcGePoint3d P2)
{
    return BuildIsland(parameters, P1, P2, TriangleShape);
}
