/*
 * Holds a circular arc as a curve entity: centre, normal, radius, two angles and a thickness. The
 * getters read the fields directly, while each setter reports a status that tells the caller
 * whether the change was made.
 */
#pragma once

#include "platform/db/curve.h"

// A circular arc, counter-clockwise from the start angle to the end angle (radians).
class ZcDbArc : public ZcDbCurve {
    ZCRX_DECLARE_MEMBERS(ZcDbArc)
public:
    ZcDbArc() = default;
    // The normal stays (0, 0, 1) and the thickness 0 until their setters are called.
    ZcDbArc(const ZcGePoint3d& center, double radius, double startAngle, double endAngle)
        : center_(center), radius_(radius), startAngle_(startAngle), endAngle_(endAngle) {}

    const ZcGePoint3d& center() const { return center_; }
    Zcad::ErrorStatus setCenter(const ZcGePoint3d& c);
    double radius() const { return radius_; }
    Zcad::ErrorStatus setRadius(double r);
    double startAngle() const { return startAngle_; }
    Zcad::ErrorStatus setStartAngle(double a);
    double endAngle() const { return endAngle_; }
    Zcad::ErrorStatus setEndAngle(double a);
    const ZcGeVector3d& normal() const { return normal_; }
    Zcad::ErrorStatus setNormal(const ZcGeVector3d& n);
    double thickness() const { return thickness_; }
    Zcad::ErrorStatus setThickness(double t);

    // The new curves come back as unique_ptr entries, so whoever holds the vector owns them.
    Zcad::ErrorStatus getOffsetCurves(double distance,
                                      std::vector<std::unique_ptr<ZcDbEntity>>& out) const override;
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& xform) override;

protected:
    // Protected, so that outside code cannot copy an arc by value.
    ZcDbArc(const ZcDbArc&) = default;

private:
    friend struct DxfAccess;
    ZcGePoint3d center_;
    ZcGeVector3d normal_{0, 0, 1};
    // A default-constructed arc has no extent; it needs a radius and angles before it describes a
    // curve.
    double radius_ = 0.0;
    double startAngle_ = 0.0;
    double endAngle_ = 0.0;
    double thickness_ = 0.0;
};
