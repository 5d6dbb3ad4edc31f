/*
 * Maps each reason for a failed fit to the string resource that explains it, so a new enumerator
 * needs its own case here.
 */
#include "marvo/curves/basket_curve_failure.h"

#include "marvo/resources/resource_ids.h"

int BasketCurveFailureMessageId(BasketCurveFailure failure)
{
    switch (failure) {
    case BasketCurveFailure::RadiusNotPositive:
        return ResId::kMsgRadiusNotPositive;
    case BasketCurveFailure::PointsCoincide:
        return ResId::kMsgPointsCoincide;
    case BasketCurveFailure::EdgesParallel:
        return ResId::kMsgEdgesParallel;
    case BasketCurveFailure::CornerTooFlat:
        return ResId::kMsgCornerTooFlat;
    case BasketCurveFailure::OutOfRange:
        return ResId::kMsgCurveOutOfRange;
    }
    // Reached only by a value outside the enumerators.
    return ResId::kMsgCurveOutOfRange;
}
