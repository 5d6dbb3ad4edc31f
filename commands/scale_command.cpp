/*
 * Scales selected objects evenly about a base point. The factor is typed or shown directly, or
 * worked out from a reference length and a new length; each of these numbers must pass the same
 * check for a positive finite value. One optional factor carries the result, and when it is empty
 * the objects stay as they are.
 */
#include "commands/scale_command.h"

#include <cmath>
#include <optional>

#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/placing.h"
#include "commands/world_points.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"

namespace {

constexpr CommandText kFactor = {"\nSpecify scale factor or [Reference]: ",
                                 "\nOkreśl współczynnik skali lub [Odniesienie]: "};
constexpr CommandText kReference = {"Reference", "Odniesienie"};
constexpr CommandText kReferenceLength = {"\nSpecify reference length <1>: ", "\nOkreśl długość odniesienia <1>: "};
constexpr CommandText kNewLength = {"\nSpecify new length: ", "\nOkreśl nową długość: "};
constexpr CommandText kFactorNotPositive = {
    "\nThe scale factor must be more than zero, not %g: nothing is scaled.",
    "\nWspółczynnik skali musi być większy od zera, a nie %g: nic nie zostaje przeskalowane."};
constexpr CommandText kReferenceNotPositive = {
    "\nThe reference length must be more than zero, not %g: nothing is scaled.",
    "\nDługość odniesienia musi być większa od zera, a nie %g: nic nie zostaje przeskalowane."};
constexpr CommandText kNewLengthNotPositive = {
    "\nThe new length must be more than zero, not %g: nothing is scaled.",
    "\nNowa długość musi być większa od zera, a nie %g: nic nie zostaje przeskalowane."};
constexpr CommandText kNotScaled = {"\nObjects that cannot be scaled: ", "\nObiekty, których nie można przeskalować: "};

// The value when it is more than zero; else none, with the reason said.
std::optional<double> Positive(double value, const CommandText& refusal)
{
    // Infinity is more than zero, so it needs the second test; NaN already fails the first.
    if (value > 0 && std::isfinite(value))
        return value;
    zcutPrintf(Localised(refusal), value);
    return std::nullopt;
}

// The factor that makes the reference length the new length.
std::optional<double> ByReference(const ZcGePoint3d& base)
{
    // Enter at the prompt keeps this 1, which makes the new length itself the factor.
    ads_real reference = 1;
    const int status = zcedGetDist(nullptr, Localised(kReferenceLength), &reference);
    if (status != RTNORM && status != RTNONE)
        return std::nullopt;
    // Checked before the next question and before the division below, where a reference of 0 would
    // have no usable result.
    if (!Positive(reference, kReferenceNotPositive))
        return std::nullopt;
    const auto newLength = AskDistance(Localised(kNewLength), &base);
    if (!newLength || !Positive(*newLength, kNewLengthNotPositive))
        return std::nullopt;
    // A reference length of 4 and a new length of 10 give a factor of 2.5.
    return *newLength / reference;
}

}  // namespace

void ScaleCommand()
{
    const auto placing = AskObjectsAndBasePoint();
    if (!placing)
        return;
    const ZcGePoint3d& base = placing->base;
    ads_real typed = 0;
    zcedInitGet(0, Localised(kReference));
    const int status = zcedGetDist(UserPoint(base).xyz, Localised(kFactor), &typed);
    // Stays empty on Enter as well as on Esc: RTNONE matches neither branch, since a factor has no
    // default, unlike the angle of ROTATE.
    std::optional<double> factor;
    if (status == RTKWORD)
        factor = ByReference(base);
    else if (status == RTNORM)
        factor = Positive(typed, kFactorNotPositive);
    if (!factor)
        return;
    SayHowManyWereLeft(kNotScaled, TransformEntities(placing->ids, ZcGeMatrix3d::scaling(*factor, InWorld(base))));
}
