/*
 * Implements the setters of the line, circle and arc entities. They hand the new value to setField
 * and return its status; normals go through normal() first, and the two radius setters turn down a
 * bad value before setField is reached.
 */
#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"

ZCRX_DEFINE_MEMBERS(ZcDbLine, ZcDbCurve)
ZCRX_DEFINE_MEMBERS(ZcDbArc, ZcDbCurve)
ZCRX_DEFINE_MEMBERS(ZcDbCircle, ZcDbCurve)

Zcad::ErrorStatus ZcDbLine::setStartPoint(const ZcGePoint3d& p) { return setField(start_, p); }
Zcad::ErrorStatus ZcDbLine::setEndPoint(const ZcGePoint3d& p) { return setField(end_, p); }
Zcad::ErrorStatus ZcDbLine::setThickness(double t) { return setField(thickness_, t); }
Zcad::ErrorStatus ZcDbLine::setNormal(const ZcGeVector3d& n) { return setField(normal_, n.normal()); }

Zcad::ErrorStatus ZcDbCircle::setCenter(const ZcGePoint3d& c) { return setField(center_, c); }
Zcad::ErrorStatus ZcDbCircle::setRadius(double r)
{
    // Written as r > 0 so that NaN fails the test along with zero and negatives; the stored radius
    // then stays as it was.
    return r > 0 ? setField(radius_, r) : Zcad::eInvalidInput;
}
Zcad::ErrorStatus ZcDbCircle::setNormal(const ZcGeVector3d& n) { return setField(normal_, n.normal()); }
Zcad::ErrorStatus ZcDbCircle::setThickness(double t) { return setField(thickness_, t); }

Zcad::ErrorStatus ZcDbArc::setCenter(const ZcGePoint3d& c) { return setField(center_, c); }
Zcad::ErrorStatus ZcDbArc::setRadius(double r)
{
    return r > 0 ? setField(radius_, r) : Zcad::eInvalidInput;
}
// Angles are passed on as given: 7.0 is not reduced to a single turn, and the start is not
// compared with the end.
Zcad::ErrorStatus ZcDbArc::setStartAngle(double a) { return setField(startAngle_, a); }
Zcad::ErrorStatus ZcDbArc::setEndAngle(double a) { return setField(endAngle_, a); }
Zcad::ErrorStatus ZcDbArc::setNormal(const ZcGeVector3d& n) { return setField(normal_, n.normal()); }
Zcad::ErrorStatus ZcDbArc::setThickness(double t) { return setField(thickness_, t); }
