/*
 * Constructs a rectangular splitter island with a pointed tail, and the two roadway edges that
 * pass it. MakeRectangle fixes the corners and the tail's point from the arm's frame; Tail, Edge
 * and Island turn them into polylines, with Edge run once per side using that side's widths, radii
 * and turn. ParallelShape gathers the polylines and passes BuildIsland a closure over the same
 * construction, which names the dimension to blame when a coordinate is not finite.
 */
#include "marvo/islands/parallel_island.h"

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

// A rounded corner of the rectangle, the arc running clockwise from start to end.
struct Corner {
    ZcGePoint3d start, end, centre;

    double Bulge() const { return ArcBulge(start, end, centre, Turn::Clockwise); }
};

// The fillet of radius r at corner between the edges leaving it along `first` and `second`.
Corner MakeCorner(ZcGePoint3d corner, ZcGeVector3d first, ZcGeVector3d second, double r)
{
    // With perpendicular unit vectors, start and end each lie r from both the corner and the
    // centre. A radius of 0 puts all three points on the corner, and the bulge becomes 0.
    const ZcGePoint3d start = corner + first * r;
    return {start, corner + second * r, start + second * r};
}

// The island's rectangle from its base on the roundabout's circle to its end E, and the tail's
// point T on the axis.
struct Rectangle {
    ZcGePoint3d BL, BR, EL, ER;
    Corner baseLeft, endLeft, endRight, baseRight;
    ZcGePoint3d T;
};

Rectangle MakeRectangle(const IslandFrame& frame, const IslandParameters& p, double alpha)
{
    const ZcGeVector3d& u = frame.u;
    const ZcGeVector3d& n = frame.n;
    const ZcGePoint3d E = PointAlong(frame.P1, frame.P2, p.L);
    // Half the width over the slant's tangent: S 2.5 and A "1:10" give 1.25 / 0.1 = 12.5, so with
    // L 15 the point T lies 27.5 from P1. A slant of 0 makes this a division by zero, which
    // Diagnose recognises by T not being finite.
    const double tailLength = (p.S / 2.0) / std::tan(alpha);
    Rectangle r;
    r.BL = frame.P1 + n * (p.S / 2.0);
    r.BR = frame.P1 - n * (p.S / 2.0);
    r.EL = E + n * (p.S / 2.0);
    r.ER = E - n * (p.S / 2.0);
    // The first vector points back along the clockwise outline and the second points ahead.
    // Swapping them would exchange start and end and spoil the arc's bulge.
    r.baseLeft = MakeCorner(r.BL, -n, u, p.R1);
    r.endLeft = MakeCorner(r.EL, -u, -n, p.R1);
    r.endRight = MakeCorner(r.ER, n, -u, p.R1);
    r.baseRight = MakeCorner(r.BR, u, n, p.R1);
    r.T = PointAlong(frame.P1, frame.P2, p.L + tailLength);
    return r;
}

IslandPolyline Closed(std::vector<IslandVertex> vertices) { return {std::move(vertices), true}; }

// One closed outline, or two portions either side of the pedestrian crossing.
IslandPolylines Island(const Rectangle& r, const IslandParameters& p)
{
    const Corner& bl = r.baseLeft;
    const Corner& el = r.endLeft;
    const Corner& er = r.endRight;
    const Corner& br = r.baseRight;
    // L1 alone decides whether there is a crossing; with L1 at 0, L2 is ignored.
    if (p.L1 == 0.0) {
        return {Closed({Vertex(bl.start, bl.Bulge()), Vertex(bl.end), Vertex(el.start, el.Bulge()),
                        Vertex(el.end), Vertex(er.start, er.Bulge()), Vertex(er.end),
                        Vertex(br.start, br.Bulge()), Vertex(br.end)})};
    }
    // Both distances run from the base: L 15, L1 2.5 and L2 4 put the crossing between 8.5 and
    // 12.5, leaving 2.5 of island beyond it.
    const double crossingStart = p.L - (p.L1 + p.L2);
    const double crossingEnd = p.L - p.L1;
    // The closing segment is the base in the first portion and the crossing's outer border in the
    // second.
    return {Closed({Vertex(bl.start, bl.Bulge()), Vertex(bl.end),
                    Vertex(PointAlong(r.BL, r.EL, crossingStart)),
                    Vertex(PointAlong(r.BR, r.ER, crossingStart)), Vertex(br.start, br.Bulge()),
                    Vertex(br.end)}),
            Closed({Vertex(PointAlong(r.BL, r.EL, crossingEnd)), Vertex(el.start, el.Bulge()),
                    Vertex(el.end), Vertex(er.start, er.Bulge()), Vertex(er.end),
                    Vertex(PointAlong(r.BR, r.ER, crossingEnd))})};
}

// Right side, point, left side.
IslandPolyline Tail(const Rectangle& r)
{
    // The ends are the tangent points on the long sides, R1 short of the end corners, so the tail
    // meets the island's outline there.
    return {{Vertex(r.endRight.end), Vertex(r.T), Vertex(r.endLeft.start)}};
}

// The array holds the centre first, then the tangent points in the direction of travel.
IslandVertex FilletStart(const PointArray& fillet, Turn turn)
{
    return Vertex(fillet[1], ArcBulge(fillet[1], fillet[2], fillet[0], turn));
}

// From the joint with the roundabout along the island, bending into the edge beside the tail
// and then into the road.
IslandPolyline Edge(const IslandFrame& frame, const Rectangle& r, ZcGePoint3d baseCorner,
                    ZcGePoint3d endCorner, const IslandSide& side, double roadWidth)
{
    // A negative offset moves away from the reference point, a positive one towards it. The first
    // two lines thus leave the island by the side's width, and the road's edge moves half the road
    // width from the axis towards this side.
    const PointArray along = OffsetSegment(baseCorner, endCorner, frame.P1, -side.width);
    const PointArray slanted = OffsetSegment(endCorner, r.T, frame.P1, -side.width);
    const PointArray road = OffsetSegment(frame.P1, frame.P2, baseCorner, roadWidth / 2.0);
    const RoundaboutJoint joint = JoinRoundabout(frame, along[0], along[1], side.jointRadius);
    const PointArray intoSlant = FilletCentre(along[0], along[1], slanted[0], slanted[1],
                                              side.bendRadius, frame.P1);
    // The joint's centre lies outside the edge, so it places this bend opposite the first one,
    // whose reference is P1 on the axis. The joint must therefore be found before this call.
    const PointArray intoRoad = FilletCentre(slanted[0], slanted[1], road[0], road[1],
                                             side.bendRadius, joint.centre);
    const Turn opposite = Opposite(side.turn);
    return {{Vertex(joint.onCircle, ArcBulge(joint.onCircle, joint.onEdge, joint.centre, opposite)),
             Vertex(joint.onEdge), FilletStart(intoSlant, side.turn), Vertex(intoSlant[2]),
             FilletStart(intoRoad, opposite), Vertex(intoRoad[2])}};
}

// The outlet is not kept, because Diagnose reaches it by ruling out the other causes.
struct Construction {
    Rectangle rectangle;
    IslandPolyline inlet;
};

// Tests causes before their effects: a bad slant or a collapsed rectangle spoils the edges as
// well, so checking the inlet earlier would blame the wrong dimension.
IslandFailure Diagnose(const Construction& c)
{
    const Rectangle& r = c.rectangle;
    if (!IsFinite(r.T))
        return IslandFailure::Slant;
    // An L of 0 puts the end on the base.
    if (r.BL.isEqualTo(r.EL))
        return IslandFailure::Length;
    if (r.BL.isEqualTo(r.BR))
        return IslandFailure::Width;
    if (!IsFinite(c.inlet))
        return IslandFailure::InletEdge;
    // The tail and the island are finite once the slant and the rectangle are.
    return IslandFailure::OutletEdge;
}

IslandShape ParallelShape(const IslandFrame& frame, const IslandParameters& parameters,
                          double alpha)
{
    Construction c;
    c.rectangle = MakeRectangle(frame, parameters, alpha);
    const Rectangle& r = c.rectangle;
    c.inlet = Edge(frame, r, r.BL, r.EL, InletSide(parameters), parameters.Sd);
    const IslandPolyline outlet = Edge(frame, r, r.BR, r.ER, OutletSide(parameters), parameters.Sd);

    IslandPolylines polylines{Tail(r), c.inlet, outlet};
    const IslandPolylines island = Island(r, parameters);
    polylines.insert(polylines.end(), island.begin(), island.end());
    // The construction is captured by value because the closure runs after this function's locals
    // are gone.
    return {std::move(polylines), [c] { return Diagnose(c); }};
}

}  // namespace

IslandBuild BuildParallelIsland(const IslandParameters& parameters, ZcGePoint3d P1,
                                ZcGePoint3d P2)
{
    return BuildIsland(parameters, P1, P2, ParallelShape);
}
