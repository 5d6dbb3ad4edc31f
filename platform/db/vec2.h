/*
 * Gives plane vectors their arithmetic and links them to points: subtracting two points yields a
 * vector, and adding a vector to a point yields a point. Angles are in radians.
 */
#pragma once

#include <cmath>

#include "platform/ge/point2d.h"

// Plane vector arithmetic for the curve geometry; ZcGePoint2d itself stays a plain value.
struct Vec2 {
    double x = 0.0, y = 0.0;

    Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    Vec2 operator*(double s) const { return {x * s, y * s}; }
    double dot(Vec2 v) const { return x * v.x + y * v.y; }
    // Positive when v lies counterclockwise of this vector: (1, 0) with (0, 1) gives 1, swapped
    // -1.
    double cross(Vec2 v) const { return x * v.y - y * v.x; }
    double length() const { return std::hypot(x, y); }
    // A counterclockwise quarter turn: (1, 0) becomes (0, 1); right() turns the other way.
    Vec2 left() const { return {-y, x}; }
    Vec2 right() const { return {y, -x}; }
};

inline Vec2 operator-(const ZcGePoint2d& a, const ZcGePoint2d& b) { return {a.x - b.x, a.y - b.y}; }
inline ZcGePoint2d operator+(const ZcGePoint2d& p, Vec2 v) { return {p.x + v.x, p.y + v.y}; }
inline Vec2 Polar(double angle, double length)
{
    return {length * std::cos(angle), length * std::sin(angle)};
}
// Between -π and π, so differences of two angles may need wrapping.
inline double AngleOf(Vec2 v) { return std::atan2(v.y, v.x); }
