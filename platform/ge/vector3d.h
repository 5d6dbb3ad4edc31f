#pragma once

class ZcGeMatrix3d;

// A direction or displacement in space; double coordinates, default (0, 0, 0).
class ZcGeVector3d {
public:
    double x = 0.0, y = 0.0, z = 0.0;

    static const ZcGeVector3d kXAxis;
    static const ZcGeVector3d kYAxis;
    static const ZcGeVector3d kZAxis;

    constexpr ZcGeVector3d() = default;
    constexpr ZcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    double length() const;
    double lengthSqrd() const { return x * x + y * y + z * z; }
    double dotProduct(const ZcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    ZcGeVector3d crossProduct(const ZcGeVector3d& v) const;
    // Unit vector of the same direction; a zero vector stays zero.
    ZcGeVector3d normal() const;
    ZcGeVector3d& normalize();
    // A vector perpendicular to this one: for (x, y, 0) the left perpendicular (-y, x, 0).
    ZcGeVector3d perpVector() const;
    // Turns the vector counter-clockwise by angle (radians) about axis (right-hand rule).
    ZcGeVector3d& rotateBy(double angle, const ZcGeVector3d& axis);
    // Applies the matrix without its translation.
    ZcGeVector3d& transformBy(const ZcGeMatrix3d& m);
    bool isZeroLength(double tol = 1e-10) const { return length() <= tol; }
    bool isEqualTo(const ZcGeVector3d& v, double tol = 1e-10) const;

    ZcGeVector3d operator-() const { return {-x, -y, -z}; }
    ZcGeVector3d operator+(const ZcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    ZcGeVector3d operator-(const ZcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    ZcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    ZcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    ZcGeVector3d& operator+=(const ZcGeVector3d& v) { return *this = *this + v; }
    ZcGeVector3d& operator-=(const ZcGeVector3d& v) { return *this = *this - v; }
    ZcGeVector3d& operator*=(double s) { return *this = *this * s; }
    bool operator==(const ZcGeVector3d& v) const = default;
};

inline ZcGeVector3d operator*(double s, const ZcGeVector3d& v) { return v * s; }
