/*
 * Asks for one point and prints its three coordinates as length text on a single line; when no
 * point is given, nothing is printed.
 */
#include "commands/id_command.h"

#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/number_text.h"
#include "platform/ed/output.h"

namespace {

constexpr CommandText kPoint = {"\nSpecify point: ", "\nOkreśl punkt: "};

}  // namespace

void IdCommand()
{
    const auto point = AskPoint(Localised(kPoint));
    if (!point)
        return;
    zcutPrintf("\nX = %s     Y = %s     Z = %s", LengthText(point->x).c_str(), LengthText(point->y).c_str(),
               LengthText(point->z).c_str());
}
