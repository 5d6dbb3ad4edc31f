#pragma once

#include "platform/ge/point2d.h"
#include "platform/ge/point3d.h"

// A polyline segment's bulge is tan(sweep / 4): positive counter-clockwise, 1 a half circle.

// Bulge of the arc about centre from start to end turning clockwise: never positive for two
// directions that differ. Start and end are taken to lie at the same distance from the centre;
// the same direction is a full turn, tan(pi/2) in doubles (about 1.6e16).
double ArcBulgeCw(ZcGePoint3d start, ZcGePoint3d end, ZcGePoint3d centre);
double ArcBulgeCw2d(ZcGePoint2d start, ZcGePoint2d end, ZcGePoint2d centre);
// Radius and centre of the arc of a bulged segment; a bulge of 0 has neither.
double BulgeRadius2d(ZcGePoint2d start, ZcGePoint2d end, double bulge);
ZcGePoint2d BulgeCentre2d(ZcGePoint2d start, ZcGePoint2d end, double bulge);
