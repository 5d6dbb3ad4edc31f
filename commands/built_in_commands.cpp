#include "commands/built_in_commands.h"

#include <string>
#include <vector>

#include "commands/circle_command.h"
#include "commands/line_command.h"
#include "commands/world_points.h"
#include "platform/db/carried_object.h"
#include "platform/db/entity.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/host_texts.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"
#include "platform/ed/selection.h"
#include "platform/ge/matrix3d.h"

namespace {

// The entities the user selects; none when the selection was cancelled or found nothing.
std::vector<ZcDbObjectId> AskForObjects()
{
    ads_name set;
    if (zcedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM)
        return {};
    std::vector<ZcDbObjectId> ids;
    long length = 0;
    zcedSSLength(set, &length);
    for (long i = 0; i < length; ++i) {
        ads_name entity;
        ZcDbObjectId id;
        if (zcedSSName(set, i, entity) == RTNORM && zcdbGetObjectId(id, entity) == Zcad::eOk)
            ids.push_back(id);
    }
    zcedSSFree(set);
    return ids;
}

void Erase()
{
    for (const ZcDbObjectId id : AskForObjects()) {
        ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForWrite);
        if (entity.openStatus() == Zcad::eOk)
            entity->erase();
    }
}

void Move()
{
    const std::vector<ZcDbObjectId> ids = AskForObjects();
    if (ids.empty())
        return;
    ads_point base, second;
    if (zcedGetPoint(nullptr, HostTextOf(HostText::kBasePoint), base) != RTNORM)
        return;
    if (zcedGetPoint(base, HostTextOf(HostText::kDisplacementPoint), second) != RTNORM)
        return;
    const ZcGeMatrix3d shift = ZcGeMatrix3d::translation(InWorld(second) - InWorld(base));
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
        zcutPrintf("%s%d", HostTextOf(HostText::kNotMoved), notMoved);
}

struct BuiltInCommand {
    const char* name;
    ZcRxFunctionPtr function;
};

constexpr BuiltInCommand kCommands[] = {
    {"CIRCLE", CircleCommand},
    {"ERASE", Erase},
    {"LINE", LineCommand},
    {"MOVE", Move},
};

}  // namespace

void RegisterBuiltInCommands()
{
    for (const BuiltInCommand& command : kCommands)
        zcedRegCmds()->addCommand(kBuiltInCommandGroup, command.name, command.name, ZCRX_CMD::MODAL,
                                  command.function);
}

void RemoveBuiltInCommands() { (void)zcedRegCmds()->removeGroup(kBuiltInCommandGroup); }
