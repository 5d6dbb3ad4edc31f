/*
 * A straight segment held as two end points with a normal and a thickness, which can be read and
 * set directly or handled through the ZcDbCurve overrides.
 */
#pragma once

#include "platform/db/curve.h"

class ZcDbLine : public ZcDbCurve {
    ZCRX_DECLARE_MEMBERS(ZcDbLine)
public:
    ZcDbLine() = default;
    ZcDbLine(const ZcGePoint3d& start, const ZcGePoint3d& end) : start_(start), end_(end) {}

    const ZcGePoint3d& startPoint() const { return start_; }
    const ZcGePoint3d& endPoint() const { return end_; }
    Zcad::ErrorStatus setStartPoint(const ZcGePoint3d& p);
    Zcad::ErrorStatus setEndPoint(const ZcGePoint3d& p);
    double thickness() const { return thickness_; }
    Zcad::ErrorStatus setThickness(double t);
    const ZcGeVector3d& normal() const { return normal_; }
    Zcad::ErrorStatus setNormal(const ZcGeVector3d& n);

    Zcad::ErrorStatus getStartPoint(ZcGePoint3d& point) const override;
    Zcad::ErrorStatus getEndPoint(ZcGePoint3d& point) const override;
    /* Results come back as owning pointers, so the offset entities live as long as the caller
       keeps them in out. */
    Zcad::ErrorStatus getOffsetCurves(double distance,
                                      std::vector<std::unique_ptr<ZcDbEntity>>& out) const override;
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& xform) override;

protected:
    /* Protected, so outside code cannot copy a line by value. */
    ZcDbLine(const ZcDbLine&) = default;

private:
    friend struct DxfAccess;
    ZcGePoint3d start_, end_;
    /* The defaults, normal along +Z and no thickness, also apply to a line built from two points. */
    ZcGeVector3d normal_{0, 0, 1};
    double thickness_ = 0.0;
};
