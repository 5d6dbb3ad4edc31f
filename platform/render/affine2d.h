#pragma once

#include <cmath>

#include "platform/ge/point2d.h"

// A plane affine map p' = (xx x + xy y + x0, yx x + yy y + y0): how a picture's pieces move from
// their own coordinates (a block's, a text's) to the drawing's and on to the canvas.
struct Affine2d {
    double xx = 1.0, yx = 0.0, xy = 0.0, yy = 1.0, x0 = 0.0, y0 = 0.0;

    static Affine2d translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static Affine2d scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine2d rotation(double angle)
    {
        const double c = std::cos(angle), s = std::sin(angle);
        return {c, s, -s, c, 0, 0};
    }

    ZcGePoint2d apply(const ZcGePoint2d& p) const
    {
        return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0};
    }
    // this ∘ m: m is applied first.
    Affine2d operator*(const Affine2d& m) const
    {
        return {xx * m.xx + xy * m.yx, yx * m.xx + yy * m.yx, xx * m.xy + xy * m.yy,
                yx * m.xy + yy * m.yy, xx * m.x0 + xy * m.y0 + x0, yx * m.x0 + yy * m.y0 + y0};
    }
    double determinant() const { return xx * yy - xy * yx; }
    // How much lengths grow (the mean for a non-uniform map).
    double lengthScale() const { return std::sqrt(std::abs(determinant())); }
};
