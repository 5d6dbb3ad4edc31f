#include "marvo/curves/basket_curve.h"

#include <cmath>
#include <optional>

#include "marvo/geometry/angles.h"
#include "marvo/geometry/bulges.h"
#include "marvo/geometry/intersections.h"
#include "marvo/geometry/points.h"
#include "platform/ge/drawing_reach.h"

namespace {

constexpr double kOuterSweepDegrees = 15.0;
// Joints closer than this are one point.
constexpr double kSamePointTolerance = 0.0001;
// Edges whose directions differ by less than this sine are parallel.
constexpr double kParallelSine = 1e-9;
// A turn within this angle of the outer arcs' 30 degrees leaves the middle arc nothing.
constexpr double kTurnTolerance = 1e-9;

using BuildResult = std::variant<BasketCurve, BasketCurveFailure>;

// Both edges leave the intersection point: through p1 and through p2. Picks keep their z, but
// the curve lies in the plan, so the corner is taken at z = 0.
struct Corner {
    ZcGePoint3d p1, px, p2;
};

ZcGePoint3d InPlan(ZcGePoint3d p) { return {p.x, p.y, 0.0}; }

// +1 when the second edge lies to the left of the first: the curve then turns clockwise.
int TurnSide(const Corner& corner)
{
    const ZcGeVector3d first = VectorBetween(corner.px, corner.p1);
    const ZcGeVector3d second = VectorBetween(corner.px, corner.p2);
    return first.crossProduct(second).z > 0.0 ? 1 : -1;
}

// Judged from the edges' directions alone, so that neither the radius nor how far along the edges
// the points were picked changes the verdict.
std::optional<BasketCurveFailure> CornerFault(const Corner& corner)
{
    const ZcGeVector3d first = UnitVectorBetween(corner.px, corner.p1);
    const ZcGeVector3d second = UnitVectorBetween(corner.px, corner.p2);
    const double sine = first.crossProduct(second).z;
    if (std::fabs(sine) < kParallelSine)
        return BasketCurveFailure::EdgesParallel;
    // The travel turns by a half turn less the angle between the edges.
    const double turn = Pi() - std::atan2(std::fabs(sine), first.dotProduct(second));
    if (turn < 2.0 * DegToRad(kOuterSweepDegrees) + kTurnTolerance)
        return BasketCurveFailure::CornerTooFlat;
    return std::nullopt;
}

bool IsFinite(ZcGePoint2d p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool IsFinite(ZcGePoint3d p) { return IsFinite(p.to2d()) && std::isfinite(p.z); }

// Finite throughout, and every vertex where a drawing can hold it.
bool IsDrawable(const BasketCurve& curve)
{
    for (const BasketCurveVertex& vertex : curve.vertices) {
        if (!WithinDrawingReach(vertex.point) || !std::isfinite(vertex.bulge))
            return false;
    }
    for (const ZcGePoint2d& centre : curve.centres) {
        if (!IsFinite(centre))
            return false;
    }
    return true;
}

BuildResult Construct(double r, const Corner& corner)
{
    const double firstRadius = 2.0 * r;
    const double thirdRadius = 3.0 * r;
    const double sweep = DegToRad(kOuterSweepDegrees);
    const ZcGePoint3d& px = corner.px;

    // Provisional tangent points, pushed away from the corner.
    const ZcGePoint3d t1 = corner.p1 + 2.0 * firstRadius * UnitVectorBetween(px, corner.p1);
    const ZcGePoint3d t3 = corner.p2 + 2.0 * thirdRadius * UnitVectorBetween(px, corner.p2);
    if (!IsFinite(t1) || !IsFinite(t3))
        return BasketCurveFailure::OutOfRange;
    // The middle centre is where parallels to the two edges meet.
    if (LinesParallel(px, t1, px, t3))
        return BasketCurveFailure::EdgesParallel;
    const ZcGeVector3d firstEdge = VectorBetween(px, t1);
    const ZcGeVector3d secondEdge = VectorBetween(px, t3);

    const int s = TurnSide(corner);
    ZcGePoint3d c1 = t1 + s * firstRadius * PerpendicularUnit(px, corner.p1);
    ZcGePoint3d c3 = t3 - s * thirdRadius * PerpendicularUnit(px, corner.p2);
    const double a1 = LineAngle(c1, t1);
    const double b1 = a1 - s * sweep;
    const double a3 = LineAngle(c3, t3);
    const double b3 = a3 + s * sweep;

    // The middle centre lies where it would touch each provisional outer arc at its joint,
    // moved along the edges: on the parallels to the edges through those places.
    const ZcGePoint3d q1 = PolarPoint(c1, firstRadius - r, b1);
    const ZcGePoint3d q3 = PolarPoint(c3, thirdRadius - r, b3);
    const ZcGePoint3d c2 = LineIntersection(q1, q1 + firstEdge, q3, q3 + secondEdge);

    // Slide the outer arcs along their edges until they touch the middle arc.
    c1 += VectorBetween(PolarPoint(c1, firstRadius, b1), PolarPoint(c2, r, b1));
    c3 += VectorBetween(PolarPoint(c3, thirdRadius, b3), PolarPoint(c2, r, b3));

    const ZcGePoint2d v1 = PolarPoint(c2, r, b1).to2d();
    const ZcGePoint2d v2 = PolarPoint(c2, r, b3).to2d();
    const double outerBulge = QuarterTan(-s * sweep);
    const double middleBulge =
        s > 0 ? ArcBulgeCw2d(v1, v2, c2.to2d()) : -ArcBulgeCw2d(v2, v1, c2.to2d());
    return BasketCurve{
        .vertices = {{{PolarPoint(c1, firstRadius, a1).to2d(), outerBulge},
                      {v1, middleBulge},
                      {v2, outerBulge},
                      {PolarPoint(c3, thirdRadius, a3).to2d(), 0.0}}},
        .centres = {c1.to2d(), c2.to2d(), c3.to2d()},
    };
}

// The middle arc turns the way the outer arcs do, by less than a half turn, and has a length;
// otherwise its two joints have swapped places along the curve.
bool JointsInOrder(const BasketCurve& curve)
{
    const BasketCurveVertex& firstJoint = curve.vertices[1];
    const BasketCurveVertex& secondJoint = curve.vertices[2];
    return firstJoint.bulge * curve.vertices[0].bulge > 0.0 && std::fabs(firstJoint.bulge) < 1.0 &&
           firstJoint.point.distanceTo(secondJoint.point) > kSamePointTolerance;
}

}  // namespace

BuildResult BuildBasketCurve(double radius, ZcGePoint3d firstEdge, ZcGePoint3d intersection,
                             ZcGePoint3d secondEdge)
{
    if (!(radius > 0.0))
        return BasketCurveFailure::RadiusNotPositive;
    const Corner corner{InPlan(firstEdge), InPlan(intersection), InPlan(secondEdge)};
    if (corner.p1.isEqualTo(corner.px) || corner.p2.isEqualTo(corner.px))
        return BasketCurveFailure::PointsCoincide;
    if (const std::optional<BasketCurveFailure> fault = CornerFault(corner))
        return *fault;

    BuildResult result = Construct(radius, corner);
    const BasketCurve* curve = std::get_if<BasketCurve>(&result);
    if (curve == nullptr)
        return result;
    if (!IsDrawable(*curve))
        return BasketCurveFailure::OutOfRange;
    if (!JointsInOrder(*curve))
        return BasketCurveFailure::CornerTooFlat;
    return result;
}
