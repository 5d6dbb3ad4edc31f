#include "marvo/geometry/points.h"

#include <cmath>

namespace {

// Farther out a plan is no longer drawn true: at 1e12 a double keeps only about a fifth of a
// millimetre of a drawing in metres.
constexpr double kDrawingReach = 1e12;

}  // namespace

ZcGePoint3d PolarPoint(ZcGePoint3d base, double distance, double angle)
{
    const ZcGePoint2d flat = PolarPoint2d(base.to2d(), distance, angle);
    return {flat.x, flat.y, base.z};
}

ZcGePoint2d PolarPoint2d(ZcGePoint2d base, double distance, double angle)
{
    return {base.x + distance * std::cos(angle), base.y + distance * std::sin(angle)};
}

ZcGeVector3d VectorBetween(ZcGePoint3d from, ZcGePoint3d to)
{
    return {to.x - from.x, to.y - from.y, to.z - from.z};
}

ZcGeVector3d UnitVectorBetween(ZcGePoint3d from, ZcGePoint3d to)
{
    const ZcGeVector3d v = VectorBetween(from, to);
    const double length = v.length();
    return {v.x / length, v.y / length, v.z / length};
}

ZcGeVector3d PerpendicularUnit(ZcGePoint3d from, ZcGePoint3d to)
{
    return UnitVectorBetween(from, to).perpVector();
}

ZcGePoint3d PointAlong(ZcGePoint3d from, ZcGePoint3d toward, double distance)
{
    if (distance == 0.0)
        return from;
    return from + distance * UnitVectorBetween(from, toward);
}

bool WithinDrawingReach(ZcGePoint2d p)
{
    // NaN fails the comparison.
    return std::fabs(p.x) <= kDrawingReach && std::fabs(p.y) <= kDrawingReach;
}
