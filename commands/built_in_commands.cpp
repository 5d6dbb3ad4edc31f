#include "commands/built_in_commands.h"

#include "commands/arc_command.h"
#include "commands/circle_command.h"
#include "commands/copy_command.h"
#include "commands/erase_command.h"
#include "commands/layer_command.h"
#include "commands/line_command.h"
#include "commands/matchprop_command.h"
#include "commands/mirror_command.h"
#include "commands/move_command.h"
#include "commands/pline_command.h"
#include "commands/rectang_command.h"
#include "commands/rotate_command.h"
#include "commands/scale_command.h"
#include "platform/ed/command_stack.h"

namespace {

struct BuiltInCommand {
    const char* name;
    ZcRxFunctionPtr function;
};

constexpr BuiltInCommand kCommands[] = {
    {"ARC", ArcCommand},
    {"CIRCLE", CircleCommand},
    {"COPY", CopyCommand},
    {"ERASE", EraseCommand},
    {"LAYER", LayerCommand},
    {"LINE", LineCommand},
    {"MATCHPROP", MatchPropCommand},
    {"MIRROR", MirrorCommand},
    {"MOVE", MoveCommand},
    {"PLINE", PlineCommand},
    {"RECTANG", RectangCommand},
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
