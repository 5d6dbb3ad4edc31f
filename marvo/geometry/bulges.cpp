/*
 * Converts between arcs given by points and polyline bulges, reducing an arc to the directions of
 * its ends seen from the centre.
 */
#include "marvo/geometry/bulges.h"

#include "marvo/geometry/angles.h"
#include "platform/ge/bulge.h"

double ArcBulgeCw(ZcGePoint3d start, ZcGePoint3d end, ZcGePoint3d centre)
{
    return ArcBulgeCw2d(start.to2d(), end.to2d(), centre.to2d());
}

double ArcBulgeCw2d(ZcGePoint2d start, ZcGePoint2d end, ZcGePoint2d centre)
{
    const double startAngle = LineAngle2d(centre, start);
    const double endAngle = LineAngle2d(centre, end);
    // A start at pi/2 and an end at 0 sweep -pi/2, a bulge of about -0.41; a start at 0 and an end
    // at pi/2 take the last return, tan(5*pi/8), about -2.41.
    if (endAngle < startAngle)
        return QuarterTan(endAngle - startAngle);
    // tan has period pi, so this is minus the quarter tangent of the clockwise sweep.
    return QuarterTan(Pi() + Pi() - startAngle + endAngle);
}

double BulgeRadius2d(ZcGePoint2d start, ZcGePoint2d end, double bulge)
{
    return CircleOfBulge(start, end, bulge).radius;
}

ZcGePoint2d BulgeCentre2d(ZcGePoint2d start, ZcGePoint2d end, double bulge)
{
    return CircleOfBulge(start, end, bulge).centre;
}
