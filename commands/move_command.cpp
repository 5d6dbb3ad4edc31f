#include "commands/move_command.h"

#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/object_selection.h"
#include "commands/world_points.h"
#include "platform/db/carried_object.h"
#include "platform/db/entity.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/output.h"
#include "platform/ge/matrix3d.h"

namespace {

constexpr CommandText kBasePoint = {"\nSpecify base point: ", "\nWskaż punkt bazowy: "};
constexpr CommandText kSecondPoint = {"\nSpecify second point: ", "\nWskaż drugi punkt: "};
constexpr CommandText kNotMoved = {"\nObjects that cannot be moved: ", "\nObiekty, których nie można przesunąć: "};

}  // namespace

void MoveCommand()
{
    const std::vector<ZcDbObjectId> ids = AskForObjects();
    if (ids.empty())
        return;
    const auto base = AskPoint(Localised(kBasePoint));
    const auto second = base ? AskPoint(Localised(kSecondPoint), &*base) : std::nullopt;
    if (!second)
        return;
    const ZcGeMatrix3d shift = ZcGeMatrix3d::translation(InWorld(*second) - InWorld(*base));
    int notMoved = 0;
    for (const ZcDbObjectId id : ids) {
        // Entities the drawing only carries (kept as read) cannot be transformed: they are not
        // opened for write, so a move of only those changes nothing and leaves no undo step.
        ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
        if (entity.openStatus() != Zcad::eOk || ZcDbCarriedEntity::cast(entity.object()) ||
            entity->upgradeOpen() != Zcad::eOk || entity->transformBy(shift) != Zcad::eOk)
            ++notMoved;
    }
    if (notMoved > 0)
        zcutPrintf("%s%d", Localised(kNotMoved), notMoved);
}
