/*
 * A circle entity held as centre, normal, radius and thickness, read in place and changed through
 * setters that report an error status.
 */
#pragma once

#include "platform/db/curve.h"

class ZcDbCircle : public ZcDbCurve {
    ZCRX_DECLARE_MEMBERS(ZcDbCircle)
public:
    ZcDbCircle() = default;
    ZcDbCircle(const ZcGePoint3d& center, const ZcGeVector3d& normal, double radius)
        : center_(center), normal_(normal), radius_(radius) {}

    const ZcGePoint3d& center() const { return center_; }
    Zcad::ErrorStatus setCenter(const ZcGePoint3d& c);
    double radius() const { return radius_; }
    Zcad::ErrorStatus setRadius(double r);
    const ZcGeVector3d& normal() const { return normal_; }
    Zcad::ErrorStatus setNormal(const ZcGeVector3d& n);
    double thickness() const { return thickness_; }
    Zcad::ErrorStatus setThickness(double t);

    /* The offset is a clone with the same centre and the distance added to the radius: radius 5
       with distance -2 gives 3, while -5 leaves no radius and is refused with eInvalidInput. */
    Zcad::ErrorStatus getOffsetCurves(double distance,
                                      std::vector<std::unique_ptr<ZcDbEntity>>& out) const override;
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& xform) override;

protected:
    ZcDbCircle(const ZcDbCircle&) = default;

private:
    friend struct DxfAccess;
    ZcGePoint3d center_;
    /* A circle built by default lies in a plane parallel to XY. */
    ZcGeVector3d normal_{0, 0, 1};
    double radius_ = 0.0;
    double thickness_ = 0.0;
};
