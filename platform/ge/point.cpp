/*
 * Measures distances in the plane and turns or transforms points in space through a matrix,
 * translation included; these bodies need the full matrix class, which point3d.h only sees
 * declared.
 */
#include <cmath>

#include "platform/ge/matrix3d.h"
#include "platform/ge/point2d.h"
#include "platform/ge/point3d.h"

const ZcGePoint3d ZcGePoint3d::kOrigin{0, 0, 0};

double ZcGePoint2d::distanceTo(const ZcGePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }

ZcGePoint3d& ZcGePoint3d::rotateBy(double angle, const ZcGeVector3d& axis,
                                   const ZcGePoint3d& centre)
{
    return *this = ZcGeMatrix3d::rotation(angle, axis, centre) * *this;
}

ZcGePoint3d& ZcGePoint3d::transformBy(const ZcGeMatrix3d& m) { return *this = m * *this; }
