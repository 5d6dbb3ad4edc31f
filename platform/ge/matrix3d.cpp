/*
 * Builds affine 4x4 matrices, multiplies and inverts them and applies them to points. Rotation,
 * scaling and mirroring fill the linear 3x3 part and are then wrapped in two translations, so that
 * they act about the given point instead of the origin. The builders leave the bottom row at 0 0 0
 * 1; the determinant, the inverse and the product with a point do not read it.
 */
#include "platform/ge/matrix3d.h"

#include <cmath>
#include <utility>

ZcGeMatrix3d::ZcGeMatrix3d() { setToIdentity(); }

ZcGeMatrix3d& ZcGeMatrix3d::setToIdentity()
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) entry[r][c] = r == c ? 1.0 : 0.0;
    return *this;
}

ZcGeMatrix3d ZcGeMatrix3d::translation(const ZcGeVector3d& v)
{
    ZcGeMatrix3d m;
    return m.setTranslation(v);
}

ZcGeMatrix3d ZcGeMatrix3d::rotation(double angle, const ZcGeVector3d& axis,
                                    const ZcGePoint3d& centre)
{
    // Rodrigues' formula about the unit axis, conjugated by the move to the centre.
    const ZcGeVector3d u = axis.normal();
    // A quarter turn about Z has c = 0, s = 1, t = 1: the first column becomes (0, 1, 0), so X
    // turns to Y. A zero axis stays zero and leaves only c on the diagonal.
    const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
    ZcGeMatrix3d r;
    r.entry[0][0] = t * u.x * u.x + c;
    r.entry[0][1] = t * u.x * u.y - s * u.z;
    r.entry[0][2] = t * u.x * u.z + s * u.y;
    r.entry[1][0] = t * u.x * u.y + s * u.z;
    r.entry[1][1] = t * u.y * u.y + c;
    r.entry[1][2] = t * u.y * u.z - s * u.x;
    r.entry[2][0] = t * u.x * u.z - s * u.y;
    r.entry[2][1] = t * u.y * u.z + s * u.x;
    r.entry[2][2] = t * u.z * u.z + c;
    return translation(centre.asVector()) * r * translation(-centre.asVector());
}

ZcGeMatrix3d ZcGeMatrix3d::scaling(double factor, const ZcGePoint3d& centre)
{
    return scaling(ZcGeScale3d(factor), centre);
}

ZcGeMatrix3d ZcGeMatrix3d::scaling(const ZcGeScale3d& scale, const ZcGePoint3d& centre)
{
    ZcGeMatrix3d s;
    s.entry[0][0] = scale.sx;
    s.entry[1][1] = scale.sy;
    s.entry[2][2] = scale.sz;
    // Read from the right: centre to origin, scale, back. Factor 2 about (1, 0, 0) takes x = 3 to
    // 2, 4 and then 5.
    return translation(centre.asVector()) * s * translation(-centre.asVector());
}

ZcGeMatrix3d ZcGeMatrix3d::mirroring(const ZcGePoint3d& pointOnPlane, const ZcGeVector3d& planeNormal)
{
    // I - 2 n n^T, conjugated by the move to the point.
    const ZcGeVector3d n = planeNormal.normal();
    const double u[3] = {n.x, n.y, n.z};
    ZcGeMatrix3d m;
    // Starts from the identity: for the normal (1, 0, 0) entry [0][0] becomes 1 - 2 = -1 and x
    // changes sign.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m.entry[r][c] -= 2.0 * u[r] * u[c];
    return translation(pointOnPlane.asVector()) * m * translation(-pointOnPlane.asVector());
}

// Starts anew from the identity, so a rotation or scale held before is lost, unlike in
// setTranslation.
ZcGeMatrix3d& ZcGeMatrix3d::setToTranslation(const ZcGeVector3d& v) { return *this = translation(v); }

ZcGeMatrix3d& ZcGeMatrix3d::setTranslation(const ZcGeVector3d& v)
{
    entry[0][3] = v.x;
    entry[1][3] = v.y;
    entry[2][3] = v.z;
    return *this;
}

ZcGeMatrix3d& ZcGeMatrix3d::setToRotation(double angle, const ZcGeVector3d& axis,
                                          const ZcGePoint3d& centre)
{
    return *this = rotation(angle, axis, centre);
}

ZcGeMatrix3d& ZcGeMatrix3d::setToScaling(double factor, const ZcGePoint3d& centre)
{
    return *this = scaling(factor, centre);
}

ZcGeMatrix3d ZcGeMatrix3d::operator*(const ZcGeMatrix3d& m) const
{
    // Collected in a matrix of its own, since this or m may be the target of the assignment in
    // postMultBy and preMultBy.
    ZcGeMatrix3d p;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) sum += entry[r][k] * m.entry[k][c];
            p.entry[r][c] = sum;
        }
    return p;
}

ZcGePoint3d ZcGeMatrix3d::operator*(const ZcGePoint3d& p) const
{
    const auto& e = entry;
    // The point counts as (x, y, z, 1), which is why the last column is added whole.
    return {e[0][0] * p.x + e[0][1] * p.y + e[0][2] * p.z + e[0][3],
            e[1][0] * p.x + e[1][1] * p.y + e[1][2] * p.z + e[1][3],
            e[2][0] * p.x + e[2][1] * p.y + e[2][2] * p.z + e[2][3]};
}

ZcGeMatrix3d& ZcGeMatrix3d::postMultBy(const ZcGeMatrix3d& m) { return *this = *this * m; }

ZcGeMatrix3d& ZcGeMatrix3d::preMultBy(const ZcGeMatrix3d& m) { return *this = m * *this; }

double ZcGeMatrix3d::det() const
{
    // Affine matrices only: the determinant of the linear 3x3 part.
    const auto& e = entry;
    return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) -
           e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
           e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
}

// The limit is absolute and goes with the cube of a uniform scale: a factor of 1e-5 gives 1e-15
// and counts as singular.
bool ZcGeMatrix3d::isSingular() const { return std::abs(det()) < 1e-12; }

ZcGeMatrix3d ZcGeMatrix3d::inverse() const
{
    ZcGeMatrix3d inv;
    if (isSingular()) return inv;
    const auto& e = entry;
    const double d = det();
    double a[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Cofactor of (c, r) gives the adjugate's (r, c).
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            // Cyclic indices bring the cofactor's sign with them: for r = 0, c = 1 this is e[2][1]
            // * e[0][2] - e[2][2] * e[0][1].
            a[r][c] = (e[r1][c1] * e[r2][c2] - e[r1][c2] * e[r2][c1]) / d;
        }
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) inv.entry[r][c] = a[r][c];
        // Undoes the translation after the inverse linear part, so it is -A⁻¹t: scale 2 with a
        // shift of 6 along x inverts to scale 0.5 and a shift of -3.
        inv.entry[r][3] = -(a[r][0] * e[0][3] + a[r][1] * e[1][3] + a[r][2] * e[2][3]);
    }
    return inv;
}

double ZcGeMatrix3d::scale() const
{
    // Copies, because transformBy changes the vector in place. Factors 2 along x and 4 along y
    // give 3.
    ZcGeVector3d ex = ZcGeVector3d::kXAxis, ey = ZcGeVector3d::kYAxis;
    return (ex.transformBy(*this).length() + ey.transformBy(*this).length()) / 2.0;
}

bool ZcGeMatrix3d::isEqualTo(const ZcGeMatrix3d& m, double tol) const
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::abs(entry[r][c] - m.entry[r][c]) > tol) return false;
    return true;
}
