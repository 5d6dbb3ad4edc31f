#include "commands/built_in_commands.h"

#include "commands/arc_command.h"
#include "commands/attedit_command.h"
#include "commands/circle_command.h"
#include "commands/erase_command.h"
#include "commands/insert_command.h"
#include "commands/layer_command.h"
#include "commands/line_command.h"
#include "commands/matchprop_command.h"
#include "commands/move_command.h"
#include "commands/pline_command.h"
#include "commands/rectang_command.h"
#include "platform/ed/command_stack.h"

namespace {

struct BuiltInCommand {
    const char* name;
    ZcRxFunctionPtr function;
};

constexpr BuiltInCommand kCommands[] = {
    {"ARC", ArcCommand},
    {"ATTEDIT", AtteditCommand},
    {"CIRCLE", CircleCommand},
    {"ERASE", EraseCommand},
    {"INSERT", InsertCommand},
    {"LAYER", LayerCommand},
    {"LINE", LineCommand},
    {"MATCHPROP", MatchPropCommand},
    {"MOVE", MoveCommand},
    {"PLINE", PlineCommand},
    {"RECTANG", RectangCommand},
};

}  // namespace

void RegisterBuiltInCommands()
{
    for (const BuiltInCommand& command : kCommands)
        zcedRegCmds()->addCommand(kBuiltInCommandGroup, command.name, command.name, ZCRX_CMD::MODAL,
                                  command.function);
}

void RemoveBuiltInCommands() { (void)zcedRegCmds()->removeGroup(kBuiltInCommandGroup); }
