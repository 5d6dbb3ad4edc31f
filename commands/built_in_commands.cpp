#include "commands/built_in_commands.h"

#include "commands/attedit_command.h"
#include "commands/circle_command.h"
#include "commands/erase_command.h"
#include "commands/insert_command.h"
#include "commands/line_command.h"
#include "commands/move_command.h"
#include "platform/ed/command_stack.h"

namespace {

struct BuiltInCommand {
    const char* name;
    ZcRxFunctionPtr function;
};

constexpr BuiltInCommand kCommands[] = {
    {"ATTEDIT", AtteditCommand},
    {"CIRCLE", CircleCommand},
    {"ERASE", EraseCommand},
    {"INSERT", InsertCommand},
    {"LINE", LineCommand},
    {"MOVE", MoveCommand},
};

}  // namespace

void RegisterBuiltInCommands()
{
    for (const BuiltInCommand& command : kCommands)
        zcedRegCmds()->addCommand(kBuiltInCommandGroup, command.name, command.name, ZCRX_CMD::MODAL,
                                  command.function);
}

void RemoveBuiltInCommands() { (void)zcedRegCmds()->removeGroup(kBuiltInCommandGroup); }
