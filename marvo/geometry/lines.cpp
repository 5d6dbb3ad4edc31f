/*
 * Derives the height of a point over a line from three distances; the foot is found from that
 * height, and the offset of a segment from the foot.
 */
#include "marvo/geometry/lines.h"

#include <cmath>

#include "marvo/geometry/points.h"

namespace {

constexpr double kOnLineTolerance = 0.00001;

// The height of the triangle over side c, from its three sides; da and db meet at p.
double HeightFromSides(double da, double db, double c)
{
    // Sides 5 and 5 over a base of 6 put the foot 3 from a, which makes the height 4. fabs drops
    // the side of a on which the foot lies, so FootOnLine has to find it again.
    const double footFromA = std::fabs((c * c + da * da - db * db) / (2.0 * c));
    if (std::fabs(da - footFromA) > kOnLineTolerance)
        return std::sqrt(da * da - footFromA * footFromA);
    return 0.0;
}

}  // namespace

double DistanceToLine(ZcGePoint3d p, ZcGePoint3d a, ZcGePoint3d b)
{
    return HeightFromSides(p.distanceTo(a), p.distanceTo(b), a.distanceTo(b));
}

double DistanceToLine2d(ZcGePoint2d p, ZcGePoint2d a, ZcGePoint2d b)
{
    return HeightFromSides(p.distanceTo(a), p.distanceTo(b), a.distanceTo(b));
}

ZcGePoint3d FootOnLine(ZcGePoint3d p, ZcGePoint3d a, ZcGePoint3d b)
{
    const double height = DistanceToLine(p, a, b);
    const double da = p.distanceTo(a);
    const double footFromA = std::sqrt(da * da - height * height);
    const ZcGePoint3d ahead = a + footFromA * UnitVectorBetween(a, b);
    // Starting at b and running past a by footFromA gives the candidate on the other side of a;
    // the one nearer to p is the foot.
    const ZcGePoint3d behind = PointAlong(b, a, a.distanceTo(b) + footFromA);
    return p.distanceTo(behind) < p.distanceTo(ahead) ? behind : ahead;
}

PointArray OffsetSegment(ZcGePoint3d a, ZcGePoint3d b, ZcGePoint3d side, double distance)
{
    const ZcGeVector3d towardSide = VectorBetween(FootOnLine(side, a, b), side);
    return {PointAlong(a, a + towardSide, distance), PointAlong(b, b + towardSide, distance)};
}
