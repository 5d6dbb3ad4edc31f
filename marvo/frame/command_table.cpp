/*
 * Pairs command names with their functions in a constant array and hands it out as a span, which
 * stays valid because the array has static storage.
 */
#include "marvo/frame/command_table.h"

#include <array>

#include "marvo/arrows/arrows_command.h"
#include "marvo/curves/basket_curve_command.h"
#include "marvo/frame/command_guard.h"
#include "marvo/islands/islands_command.h"
#include "marvo/lines/lines_command.h"

namespace {

// GuardedCommand takes the command as a template argument, so each wrapped row is still a plain
// function pointer.
constexpr std::array kCommands = std::to_array<CommandRow>({
    {"M_Linie", GuardedCommand<LinesCommand>},
    {"M_Strzalki", GuardedCommand<ArrowsCommand>},
    {"M_Koszowa", BasketCurveCommand},
    {"M_Wyspy", IslandsCommand},
});

}  // namespace

std::span<const CommandRow> CommandTable()
{
    return kCommands;
}
