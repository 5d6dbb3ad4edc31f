#include "marvo/curves/basket_curve_failure.h"

std::string_view BasketCurveFailureText(BasketCurveFailure failure)
{
    switch (failure) {
    case BasketCurveFailure::RadiusNotPositive:
        return "The middle radius must be greater than zero.";
    case BasketCurveFailure::PointsCoincide:
        return "A point on a road edge coincides with the intersection point.";
    case BasketCurveFailure::EdgesParallel:
        return "The two road edges are parallel.";
    case BasketCurveFailure::CornerTooFlat:
        return "The corner is too flat for the two 15° arcs.";
    case BasketCurveFailure::OutOfRange:
        return "The radius or the points are too large to compute the curve.";
    }
    return {};
}
