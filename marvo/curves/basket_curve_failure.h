#pragma once

// Why a basket curve cannot be fitted into a corner.
enum class BasketCurveFailure {
    RadiusNotPositive,
    PointsCoincide,
    EdgesParallel,
    CornerTooFlat,
    OutOfRange,
};

// The string id of the one-line message shown to the user.
int BasketCurveFailureMessageId(BasketCurveFailure failure);
