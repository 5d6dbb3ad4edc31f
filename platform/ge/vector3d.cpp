/*
 * Computes lengths, products and perpendiculars of vectors and turns them by matrices. Only the
 * linear part of a matrix acts, since a displacement has no place that could be moved.
 */
#include "platform/ge/vector3d.h"

#include <cmath>

#include "platform/ge/matrix3d.h"

const ZcGeVector3d ZcGeVector3d::kXAxis{1, 0, 0};
const ZcGeVector3d ZcGeVector3d::kYAxis{0, 1, 0};
const ZcGeVector3d ZcGeVector3d::kZAxis{0, 0, 1};

double ZcGeVector3d::length() const { return std::sqrt(lengthSqrd()); }

ZcGeVector3d ZcGeVector3d::crossProduct(const ZcGeVector3d& v) const
{
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
}

ZcGeVector3d ZcGeVector3d::normal() const
{
    const double len = length();
    // Only an exact zero is kept from the division; a very short vector still becomes a unit
    // vector.
    return len == 0.0 ? *this : *this / len;
}

ZcGeVector3d& ZcGeVector3d::normalize() { return *this = normal(); }

ZcGeVector3d ZcGeVector3d::perpVector() const
{
    // Z x v is the quarter turn to the left in the XY plane; a vector along Z takes X x v.
    const ZcGeVector3d left = kZAxis.crossProduct(*this);
    // (0, 0, 1) gives a zero left and so takes X x v = (0, -1, 0). A zero vector yields zero.
    return left.isZeroLength() ? kXAxis.crossProduct(*this) : left;
}

ZcGeVector3d& ZcGeVector3d::rotateBy(double angle, const ZcGeVector3d& axis)
{
    return transformBy(ZcGeMatrix3d::rotation(angle, axis));
}

ZcGeVector3d& ZcGeVector3d::transformBy(const ZcGeMatrix3d& m)
{
    const auto& e = m.entry;
    *this = {e[0][0] * x + e[0][1] * y + e[0][2] * z, e[1][0] * x + e[1][1] * y + e[1][2] * z,
             e[2][0] * x + e[2][1] * y + e[2][2] * z};
    return *this;
}

bool ZcGeVector3d::isEqualTo(const ZcGeVector3d& v, double tol) const
{
    return (*this - v).length() <= tol;
}
