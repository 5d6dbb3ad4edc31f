#pragma once

#include "platform/ge/point3d.h"
#include "platform/ge/scale3d.h"
#include "platform/ge/vector3d.h"

// An affine transformation of space as a 4x4 matrix acting on column vectors: p' = M * p.
class ZcGeMatrix3d {
public:
    double entry[4][4];

    ZcGeMatrix3d();  // identity
    static ZcGeMatrix3d translation(const ZcGeVector3d& v);
    static ZcGeMatrix3d rotation(double angle, const ZcGeVector3d& axis,
                                 const ZcGePoint3d& centre = ZcGePoint3d::kOrigin);
    static ZcGeMatrix3d scaling(double factor, const ZcGePoint3d& centre = ZcGePoint3d::kOrigin);
    static ZcGeMatrix3d scaling(const ZcGeScale3d& scale,
                                const ZcGePoint3d& centre = ZcGePoint3d::kOrigin);
    // The mirror image in the plane through the point with the normal given.
    static ZcGeMatrix3d mirroring(const ZcGePoint3d& pointOnPlane, const ZcGeVector3d& planeNormal);

    ZcGeMatrix3d& setToIdentity();
    ZcGeMatrix3d& setToTranslation(const ZcGeVector3d& v);
    // Replaces only the translation part, keeping rotation and scale.
    ZcGeMatrix3d& setTranslation(const ZcGeVector3d& v);
    ZcGeMatrix3d& setToRotation(double angle, const ZcGeVector3d& axis,
                                const ZcGePoint3d& centre = ZcGePoint3d::kOrigin);
    ZcGeMatrix3d& setToScaling(double factor, const ZcGePoint3d& centre = ZcGePoint3d::kOrigin);

    ZcGeVector3d translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }
    double det() const;
    // The inverse; a singular matrix yields the identity.
    ZcGeMatrix3d inverse() const;
    bool isSingular() const;
    // Scale factor of lengths in the XY plane (mean for a non-uniform scale).
    double scale() const;

    // this = this * m: m is applied first.
    ZcGeMatrix3d& postMultBy(const ZcGeMatrix3d& m);
    // this = m * this: m is applied last.
    ZcGeMatrix3d& preMultBy(const ZcGeMatrix3d& m);
    ZcGeMatrix3d operator*(const ZcGeMatrix3d& m) const;
    ZcGePoint3d operator*(const ZcGePoint3d& p) const;
    bool isEqualTo(const ZcGeMatrix3d& m, double tol = 1e-10) const;
};
