/*
 * Turns selected objects about a base point in the user plane. The objects and the point are asked
 * for first, then an angle or the Reference keyword; either way ends in one optional turn, and
 * without it nothing is transformed. The base stays in user coordinates for the prompts and
 * becomes a world point only for the matrix.
 */
#include "commands/rotate_command.h"

#include <optional>

#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/model_space.h"
#include "commands/placing.h"
#include "commands/world_points.h"
#include "platform/ed/input.h"

namespace {

constexpr CommandText kAngle = {"\nSpecify rotation angle or [Reference] <0>: ",
                                "\nOkreśl kąt obrotu lub [Odniesienie] <0>: "};
constexpr CommandText kReference = {"Reference", "Odniesienie"};
constexpr CommandText kReferenceAngle = {"\nSpecify the reference angle <0>: ", "\nOkreśl kąt odniesienia <0>: "};
constexpr CommandText kNewAngle = {"\nSpecify the new angle: ", "\nOkreśl nowy kąt: "};
constexpr CommandText kNotRotated = {"\nObjects that cannot be rotated: ", "\nObiekty, których nie można obrócić: "};

// The angle the objects turn by: the reference's new angle less its present one.
std::optional<double> ByReference(const ZcGePoint3d& base)
{
    ads_real reference = 0;
    // Enter gives RTNONE and is a valid answer here: the reference stays 0 and the new angle is
    // the whole turn.
    const int status = zcedGetAngle(nullptr, Localised(kReferenceAngle), &reference);
    if (status != RTNORM && status != RTNONE)
        return std::nullopt;
    const auto newAngle = AskAngle(Localised(kNewAngle), &base);
    if (!newAngle)
        return std::nullopt;
    // With a reference of 30 degrees and a new angle of 90, the objects turn by 60.
    return *newAngle - reference;
}

}  // namespace

void RotateCommand()
{
    const auto placing = AskObjectsAndBasePoint();
    if (!placing)
        return;
    const ZcGePoint3d& base = placing->base;
    ads_real angle = 0;
    // Only one keyword is offered, so RTKWORD below needs no check of which one came.
    zcedInitGet(0, Localised(kReference));
    const int status = zcedGetAngle(UserPoint(base).xyz, Localised(kAngle), &angle);
    std::optional<double> turn;
    if (status == RTKWORD)
        turn = ByReference(base);
    else if (status == RTNORM || status == RTNONE)
        turn = angle;
    if (!turn)
        return;
    SayHowManyWereLeft(kNotRotated,
                       TransformEntities(placing->ids, ZcGeMatrix3d::rotation(*turn, UserNormal(), InWorld(base))));
}
