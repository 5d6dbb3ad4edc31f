#include "commands/built_in_commands.h"

#include "commands/circle_command.h"
#include "commands/copy_command.h"
#include "commands/erase_command.h"
#include "commands/line_command.h"
#include "commands/mirror_command.h"
#include "commands/move_command.h"
#include "commands/rotate_command.h"
#include "commands/scale_command.h"
#include "platform/ed/command_stack.h"

namespace {

struct BuiltInCommand {
    const char* name;
    ZcRxFunctionPtr function;
};

constexpr BuiltInCommand kCommands[] = {
    {"CIRCLE", CircleCommand},
    {"COPY", CopyCommand},
    {"ERASE", EraseCommand},
    {"LINE", LineCommand},
    {"MIRROR", MirrorCommand},
    {"MOVE", MoveCommand},
    {"ROTATE", RotateCommand},
    {"SCALE", ScaleCommand},
};

}  // namespace

void RegisterBuiltInCommands()
{
    for (const BuiltInCommand& command : kCommands)
        zcedRegCmds()->addCommand(kBuiltInCommandGroup, command.name, command.name, ZCRX_CMD::MODAL,
                                  command.function);
}

void RemoveBuiltInCommands() { (void)zcedRegCmds()->removeGroup(kBuiltInCommandGroup); }
