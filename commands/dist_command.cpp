/*
 * Asks for two points and prints the span between them, working in user coordinates throughout.
 */
#include "commands/dist_command.h"

#include <cmath>

#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/number_text.h"
#include "platform/ed/output.h"

namespace {

constexpr CommandText kFirstPoint = {"\nSpecify first point: ", "\nOkreśl pierwszy punkt: "};
constexpr CommandText kSecondPoint = {"\nSpecify second point: ", "\nOkreśl drugi punkt: "};
constexpr CommandText kResult = {
    "\nDistance = %s, Angle in XY Plane = %s, Delta X = %s, Delta Y = %s, Delta Z = %s",
    "\nOdległość = %s, Kąt w płaszczyźnie XY = %s, Delta X = %s, Delta Y = %s, Delta Z = %s"};

}  // namespace

void DistCommand()
{
    const auto first = AskPoint(Localised(kFirstPoint));
    const auto second = first ? AskPoint(Localised(kSecondPoint), &*first) : std::nullopt;
    if (!second)
        return;
    // The distance includes the height, while the angle ignores it: from (1,1,0) to (4,5,0) the
    // deltas are 3, 4 and 0, the distance is 5 and the angle about 53.13 degrees. atan2 also copes
    // with a delta x of zero.
    const ZcGeVector3d delta = *second - *first;
    zcutPrintf(Localised(kResult), LengthText(delta.length()).c_str(), AngleText(std::atan2(delta.y, delta.x)).c_str(),
               LengthText(delta.x).c_str(), LengthText(delta.y).c_str(), LengthText(delta.z).c_str());
}
