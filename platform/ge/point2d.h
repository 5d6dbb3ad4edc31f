#pragma once

// A point in the plane; double coordinates, default (0, 0).
class ZcGePoint2d {
public:
    double x = 0.0, y = 0.0;

    constexpr ZcGePoint2d() = default;
    constexpr ZcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

    double distanceTo(const ZcGePoint2d& p) const;
    bool isEqualTo(const ZcGePoint2d& p, double tol = 1e-10) const { return distanceTo(p) <= tol; }
    bool operator==(const ZcGePoint2d& p) const = default;
};
