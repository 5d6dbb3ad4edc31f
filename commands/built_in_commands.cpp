#include "commands/built_in_commands.h"

#include "commands/circle_command.h"
#include "commands/erase_command.h"
#include "commands/line_command.h"
#include "commands/move_command.h"
#include "commands/text_command.h"
#include "commands/textedit_command.h"
#include "platform/ed/command_stack.h"

namespace {

struct BuiltInCommand {
    const char* name;
    ZcRxFunctionPtr function;
};

constexpr BuiltInCommand kCommands[] = {
    {"CIRCLE", CircleCommand},
    {"ERASE", EraseCommand},
    {"LINE", LineCommand},
    {"MOVE", MoveCommand},
    {"TEXT", TextCommand},
    {"TEXTEDIT", TextEditCommand},
};

}  // namespace

void RegisterBuiltInCommands()
{
    for (const BuiltInCommand& command : kCommands)
        zcedRegCmds()->addCommand(kBuiltInCommandGroup, command.name, command.name, ZCRX_CMD::MODAL,
                                  command.function);
}

void RemoveBuiltInCommands() { (void)zcedRegCmds()->removeGroup(kBuiltInCommandGroup); }
