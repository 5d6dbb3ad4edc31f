#pragma once

#include <string_view>

// Why a basket curve cannot be fitted into a corner.
enum class BasketCurveFailure {
    RadiusNotPositive,
    PointsCoincide,
    EdgesParallel,
    CornerTooFlat,
    OutOfRange,
};

// The one-line English message shown to the user.
std::string_view BasketCurveFailureText(BasketCurveFailure failure);
