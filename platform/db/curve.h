#pragma once

#include <memory>
#include <vector>

#include "platform/db/entity.h"

// An entity with a path: start and end, length, points along it, offsets.
class ZcDbCurve : public ZcDbEntity {
    ZCRX_DECLARE_MEMBERS(ZcDbCurve)
public:
    ZcDbCurve() = default;

    virtual Zcad::ErrorStatus getStartPoint(ZcGePoint3d& point) const;
    virtual Zcad::ErrorStatus getEndPoint(ZcGePoint3d& point) const;
    // The nearest point of the curve; with extend, of its unbounded extension (lines, arcs).
    virtual Zcad::ErrorStatus getClosestPointTo(const ZcGePoint3d& given, ZcGePoint3d& closest,
                                                bool extend = false) const;
    // Distance along the curve from its start to a point on it.
    virtual Zcad::ErrorStatus getDistAtPoint(const ZcGePoint3d& point, double& dist) const;
    virtual Zcad::ErrorStatus getPointAtDist(double dist, ZcGePoint3d& point) const;
    virtual Zcad::ErrorStatus getLength(double& length) const;
    // New entities (not in a database) at the distance from this curve.
    virtual Zcad::ErrorStatus getOffsetCurves(double distance,
                                              std::vector<std::unique_ptr<ZcDbEntity>>& out) const;

protected:
    ZcDbCurve(const ZcDbCurve&) = default;
};
