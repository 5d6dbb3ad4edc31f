/*
 * Keeps places and displacements apart by type: a point plus or minus a vector is a point, the
 * difference of two points is a vector, and two points cannot be added. Turning and transforming
 * change the point in place and return it, so calls can be chained.
 */
#pragma once

#include "platform/ge/point2d.h"
#include "platform/ge/vector3d.h"

// A point in space; double coordinates, default (0, 0, 0).
class ZcGePoint3d {
public:
    double x = 0.0, y = 0.0, z = 0.0;

    static const ZcGePoint3d kOrigin;

    constexpr ZcGePoint3d() = default;
    constexpr ZcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    // Euclidean distance, z included.
    double distanceTo(const ZcGePoint3d& p) const { return (*this - p).length(); }
    // Turns the point counter-clockwise by angle (radians) about axis through centre.
    ZcGePoint3d& rotateBy(double angle, const ZcGeVector3d& axis,
                          const ZcGePoint3d& centre = kOrigin);
    ZcGePoint3d& transformBy(const ZcGeMatrix3d& m);
    // Compares the distance with tol, while operator== wants each coordinate exactly equal.
    bool isEqualTo(const ZcGePoint3d& p, double tol = 1e-10) const { return distanceTo(p) <= tol; }
    ZcGeVector3d asVector() const { return {x, y, z}; }
    ZcGePoint2d to2d() const { return {x, y}; }

    ZcGePoint3d operator+(const ZcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    ZcGePoint3d operator-(const ZcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    // Leads from p to this point: (5, 0, 0) - (2, 0, 0) is (3, 0, 0).
    ZcGeVector3d operator-(const ZcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    ZcGePoint3d& operator+=(const ZcGeVector3d& v) { return *this = *this + v; }
    ZcGePoint3d& operator-=(const ZcGeVector3d& v) { return *this = *this - v; }
    bool operator==(const ZcGePoint3d& p) const = default;
};
