/*
 * Enters the host's drafting and editing commands in the command stack from one table of names and
 * functions. Registration puts each row in the same group and removal drops that group whole, so
 * the table is the only list to maintain. A new command needs its header included here and a row
 * in kCommands.
 */
#include "commands/built_in_commands.h"

#include "commands/arc_command.h"
#include "commands/area_command.h"
#include "commands/attedit_command.h"
#include "commands/circle_command.h"
#include "commands/copy_command.h"
#include "commands/dist_command.h"
#include "commands/erase_command.h"
#include "commands/id_command.h"
#include "commands/insert_command.h"
#include "commands/layer_command.h"
#include "commands/line_command.h"
#include "commands/list_command.h"
#include "commands/matchprop_command.h"
#include "commands/mirror_command.h"
#include "commands/move_command.h"
#include "commands/pline_command.h"
#include "commands/rectang_command.h"
#include "commands/rotate_command.h"
#include "commands/scale_command.h"
#include "commands/text_command.h"
#include "commands/textedit_command.h"
#include "platform/ed/command_stack.h"

namespace {

struct BuiltInCommand {
    const char* name;
    ZcRxFunctionPtr function;
};

// The rows are in alphabetical order for the reader; the loop does not depend on it.
constexpr BuiltInCommand kCommands[] = {
    {"ARC", ArcCommand},
    {"AREA", AreaCommand},
    {"ATTEDIT", AtteditCommand},
    {"CIRCLE", CircleCommand},
    {"COPY", CopyCommand},
    {"DIST", DistCommand},
    {"ERASE", EraseCommand},
    {"ID", IdCommand},
    {"INSERT", InsertCommand},
    {"LAYER", LayerCommand},
    {"LINE", LineCommand},
    {"LIST", ListCommand},
    {"MATCHPROP", MatchPropCommand},
    {"MIRROR", MirrorCommand},
    {"MOVE", MoveCommand},
    {"PLINE", PlineCommand},
    {"RECTANG", RectangCommand},
    {"ROTATE", RotateCommand},
    {"SCALE", ScaleCommand},
    {"TEXT", TextCommand},
    {"TEXTEDIT", TextEditCommand},
};

}  // namespace

void RegisterBuiltInCommands()
{
    // The name is passed twice, as the global and as the local one, so a command is typed the same
    // in either language. MODAL keeps it from starting while another command is running.
    for (const BuiltInCommand& command : kCommands)
        zcedRegCmds()->addCommand(kBuiltInCommandGroup, command.name, command.name, ZCRX_CMD::MODAL,
                                  command.function);
}

// The status is discarded, so the caller does not learn whether the group was there.
void RemoveBuiltInCommands() { (void)zcedRegCmds()->removeGroup(kBuiltInCommandGroup); }
