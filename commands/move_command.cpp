/*
 * Moves selected entities by the vector between two points, changing nothing until both are given.
 */
#include "commands/move_command.h"

#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/placing.h"
#include "commands/world_points.h"
#include "platform/ge/matrix3d.h"

namespace {

constexpr CommandText kSecondPoint = {"\nSpecify second point: ", "\nWskaż drugi punkt: "};
constexpr CommandText kNotMoved = {"\nObjects that cannot be moved: ", "\nObiekty, których nie można przesunąć: "};

}  // namespace

void MoveCommand()
{
    const auto placing = AskObjectsAndBasePoint();
    const auto second = placing ? AskPoint(Localised(kSecondPoint), &placing->base) : std::nullopt;
    if (!second)
        return;
    // Each point is converted before the subtraction, so the shift follows a turned user system:
    // with user x along world y, going from (0,0) to (5,0) shifts by world (0,5,0).
    const ZcGeMatrix3d shift = ZcGeMatrix3d::translation(InWorld(*second) - InWorld(placing->base));
    SayHowManyWereLeft(kNotMoved, TransformEntities(placing->ids, shift));
}
