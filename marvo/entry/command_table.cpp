/*
 * Pairs the command names with the functions that run them, in one constant table that callers
 * walk through as a span. Adding a command means adding a row here.
 */
#include "marvo/entry/command_table.h"

#include <array>

#include "marvo/arrows/arrows_command.h"
#include "marvo/boards/board_commands.h"
#include "marvo/boards/board_dlg.h"
#include "marvo/curves/basket_curve_command.h"
#include "marvo/deletion/deletion_command.h"
#include "marvo/frame/command_guard.h"
#include "marvo/infotable/infotable_command.h"
#include "marvo/islands/islands_command.h"
#include "marvo/kilometrage/kilometrage_command.h"
#include "marvo/lines/lines_command.h"
#include "marvo/signals/signals_command.h"

namespace {

// Rows wrapped in GuardedCommand end quietly when RegistryReadFailed leaves the command; the
// others are called without that catch. The board rows share one template, instantiated with a
// different dialog class each.
constexpr std::array kCommands = std::to_array<CommandRow>({
    {"E4", GuardedCommand<BoardCommand<M_E4_dlg>>},
    {"E5", GuardedCommand<BoardCommand<M_E5_dlg>>},
    {"E17a", GuardedCommand<BoardCommand<M_E17a_dlg>>},
    {"E18a", GuardedCommand<BoardCommand<M_E18a_dlg>>},
    {"E21", GuardedCommand<BoardCommand<M_E21_dlg>>},
    {"M_InfoTab", InfoTableCommand},
    {"M_Linie", GuardedCommand<LinesCommand>},
    {"M_Strzalki", GuardedCommand<ArrowsCommand>},
    {"M_Koszowa", BasketCurveCommand},
    {"M_Swiatla", GuardedCommand<SignalsCommand>},
    {"M_Wyspy", IslandsCommand},
    {"M_Likwidacja", DeletionCommand},
    {"M_Kilometraz", KilometrageCommand},
});

}  // namespace

std::span<const CommandRow> CommandTable()
{
    // The span stays valid because the array has static storage.
    return kCommands;
}
