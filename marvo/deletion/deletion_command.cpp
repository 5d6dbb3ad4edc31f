/*
 * Runs the deletion in three steps: select block references, mark them, regenerate the display.
 * Any status but RTNORM is printed and ends the command before the drawing is touched.
 */
#include "marvo/deletion/deletion_command.h"

#include <optional>
#include <vector>

#include "marvo/deletion/deletion_marking.h"
#include "marvo/deletion/pick_style_scope.h"
#include "marvo/toolkit/host_commands.h"
#include "marvo/toolkit/pick_input.h"
#include "platform/ed/result_codes.h"

namespace {

// The block references the user selects; the status of the selection.
int SelectReferences(std::vector<ZcDbObjectId>& references)
{
    // Needs a name to live through the selection; the return restores the variable before marking
    // starts.
    const PickStyleScope singleElements;
    return SelectObjects(nullptr, std::nullopt, "INSERT", references);
}

}  // namespace

void DeletionCommand()
{
    std::vector<ZcDbObjectId> references;
    if (const int status = SelectReferences(references); status != RTNORM) {
        PrintInt(status);
        return;
    }
    MarkAsDeleted(references);
    Regen();
}
