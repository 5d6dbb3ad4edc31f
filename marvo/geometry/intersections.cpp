/*
 * Solves line-line and line-circle meetings and builds fillets from them: a fillet's centre is
 * where the two lines, each offset by the radius, cross, and its tangent points are the feet of
 * that centre on the original lines.
 */
#include "marvo/geometry/intersections.h"

#include <cmath>

#include "marvo/geometry/lines.h"
#include "marvo/geometry/points.h"

namespace {

constexpr double kParallelBound = 1e-9;
constexpr double kTangentTolerance = 0.0001;

double CrossXY(const ZcGeVector3d& u, const ZcGeVector3d& v) { return u.x * v.y - v.x * u.y; }

// Written as a negated greater-than so that a NaN cross product also counts as parallel.
bool TooNearParallel(double directionCross) { return !(std::fabs(directionCross) > kParallelBound); }

}  // namespace

bool LinesParallel(ZcGePoint3d a1, ZcGePoint3d a2, ZcGePoint3d b1, ZcGePoint3d b2)
{
    return TooNearParallel(CrossXY(VectorBetween(a1, a2), VectorBetween(b1, b2)));
}

ZcGePoint3d LineIntersection(ZcGePoint3d a1, ZcGePoint3d a2, ZcGePoint3d b1, ZcGePoint3d b2)
{
    const ZcGeVector3d alongA = VectorBetween(a1, a2);
    const ZcGeVector3d alongB = VectorBetween(b1, b2);
    const double det = CrossXY(alongA, alongB);
    if (TooNearParallel(det))
        return ZcGePoint3d::kOrigin;
    // Crossing a1 + t * alongA = b1 + s * alongB with alongB removes s and leaves t. alongA is not
    // normalised, so t = 0.5 is midway from a1 to a2.
    const double t = CrossXY(VectorBetween(a1, b1), alongB) / det;
    return a1 + t * alongA;
}

PointArray LineCircleIntersection(ZcGePoint3d centre, double radius, ZcGePoint3d a,
                                  ZcGePoint3d b)
{
    const double height = DistanceToLine(centre, a, b);
    const ZcGePoint3d foot = FootOnLine(centre, a, b);
    if (std::fabs(height - radius) < kTangentTolerance)
        return {foot};
    const double centreToFoot = centre.distanceTo(foot);
    // With radius 5 and the foot 3 from the centre the half chord is 4; if a lies 10 from the
    // foot, the crossings are 6 and 14 from a.
    const double halfChord = std::sqrt(radius * radius - centreToFoot * centreToFoot);
    const double footFromA = a.distanceTo(foot);
    return {PointAlong(a, foot, footFromA - halfChord), PointAlong(a, foot, footFromA + halfChord)};
}

PointArray FilletCentre(ZcGePoint3d a1, ZcGePoint3d a2, ZcGePoint3d b1, ZcGePoint3d b2,
                        double radius, ZcGePoint3d side)
{
    const PointArray lineA = OffsetSegment(a1, a2, side, radius);
    const PointArray lineB = OffsetSegment(b1, b2, side, radius);
    const ZcGePoint3d centre = LineIntersection(lineA[0], lineA[1], lineB[0], lineB[1]);
    return {centre, FootOnLine(centre, a1, a2), FootOnLine(centre, b1, b2)};
}
