#include "marvo/geometry/bulges.h"

#include <cmath>

#include "marvo/geometry/angles.h"
#include "marvo/geometry/points.h"

double ArcBulgeCw(ZcGePoint3d start, ZcGePoint3d end, ZcGePoint3d centre)
{
    return ArcBulgeCw2d(start.to2d(), end.to2d(), centre.to2d());
}

double ArcBulgeCw2d(ZcGePoint2d start, ZcGePoint2d end, ZcGePoint2d centre)
{
    const double startAngle = LineAngle2d(centre, start);
    const double endAngle = LineAngle2d(centre, end);
    if (endAngle < startAngle)
        return QuarterTan(endAngle - startAngle);
    // tan has period pi, so this is minus the quarter tangent of the clockwise sweep.
    return QuarterTan(Pi() + Pi() - startAngle + endAngle);
}

double BulgeRadius2d(ZcGePoint2d start, ZcGePoint2d end, double bulge)
{
    const double halfChord = start.distanceTo(end) / 2.0;
    const double sagitta = std::fabs(bulge) * halfChord;
    return (halfChord * halfChord + sagitta * sagitta) / (2.0 * sagitta);
}

ZcGePoint2d BulgeCentre2d(ZcGePoint2d start, ZcGePoint2d end, double bulge)
{
    const double radius = BulgeRadius2d(start, end, bulge);
    const double sweep = 4.0 * std::atan(std::fabs(bulge));
    const double chordToRadius = (Pi() - sweep) / 2.0;
    // A counter-clockwise arc has its centre on the left of start->end.
    const double chordAngle = LineAngle2d(start, end);
    const double angle = bulge > 0.0 ? chordAngle + chordToRadius : chordAngle - chordToRadius;
    return PolarPoint2d(start, radius, angle);
}
