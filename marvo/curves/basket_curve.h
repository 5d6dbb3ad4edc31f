#pragma once

#include <array>
#include <variant>

#include "marvo/curves/basket_curve_failure.h"
#include "platform/ge/point2d.h"
#include "platform/ge/point3d.h"

// A polyline vertex with the bulge of the segment that starts at it.
struct BasketCurveVertex {
    ZcGePoint2d point;
    double bulge = 0.0;
};

// Three tangent arcs of radii 2R, R and 3R; the outer two sweep 15 degrees each.
struct BasketCurve {
    std::array<BasketCurveVertex, 4> vertices;
    // Of the first, the middle and the third arc.
    std::array<ZcGePoint2d, 3> centres;
};

// Fits the basket curve of middle radius `radius` into the corner at `intersection` between
// the road edges through `firstEdge` and through `secondEdge`. Only the plan (x and y) counts.
std::variant<BasketCurve, BasketCurveFailure> BuildBasketCurve(double radius,
                                                               ZcGePoint3d firstEdge,
                                                               ZcGePoint3d intersection,
                                                               ZcGePoint3d secondEdge);
