/*
 * Copies the chosen objects to one point after another until the user ends the command. Each
 * second point goes through CopyBy, and the ids it made are kept as one set. Undo erases the
 * newest set and drops it, so repeated Undo walks back to the first copy. Every copy is made from
 * the original objects and measured from the base point, not from the copy before.
 */
#include "commands/copy_command.h"

#include <utility>
#include <vector>

#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/placing.h"
#include "commands/world_points.h"
#include "platform/db/entity.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"

namespace {

constexpr CommandText kFirstSecondPoint = {"\nSpecify second point or <use first point as displacement>: ",
                                           "\nOkreśl drugi punkt lub <użyj pierwszego punktu jako przemieszczenia>: "};
constexpr CommandText kNextSecondPoint = {"\nSpecify second point or [Exit/Undo] <Exit>: ",
                                          "\nOkreśl drugi punkt lub [Wyjdź/Cofaj] <Wyjdź>: "};
constexpr CommandText kExitAndUndo = {"Exit Undo", "Wyjdź Cofaj"};
constexpr CommandText kUndo = {"Undo", "Cofaj"};
constexpr CommandText kNoDisplacement = {"\nThe displacement is zero: no copy is made.",
                                         "\nPrzemieszczenie jest zerowe: kopia nie zostaje utworzona."};
constexpr CommandText kNothingToUndo = {"\nThere is no copy to take back.", "\nNie ma kopii do cofnięcia."};
constexpr CommandText kNotCopied = {"\nObjects that cannot be copied: ", "\nObiekty, których nie można skopiować: "};

// One copy of the objects moved by the displacement (world); empty, with the reason said, when
// none is made.
std::vector<ZcDbObjectId> CopyBy(const std::vector<ZcDbObjectId>& ids, const ZcGeVector3d& displacement)
{
    if (displacement.isZeroLength()) {
        zcutPrintf("%s", Localised(kNoDisplacement));
        return {};
    }
    const Copies copies = CopyEntities(ids, ZcGeMatrix3d::translation(displacement));
    SayHowManyWereLeft(kNotCopied, copies.notCopied);
    return copies.ids;
}

void Erase(const std::vector<ZcDbObjectId>& ids)
{
    // An object that cannot be opened for write is passed over, and the others are still erased.
    for (const ZcDbObjectId id : ids)
        if (ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForWrite); entity)
            entity->erase();
}

}  // namespace

void CopyCommand()
{
    const auto placing = AskObjectsAndBasePoint();
    if (!placing)
        return;
    const std::vector<ZcDbObjectId>& ids = placing->ids;
    const ZcGePoint3d& base = placing->base;
    std::vector<std::vector<ZcDbObjectId>> copies;  // one set for each second point, the last last
    ads_point second;
    const int first = zcedGetPoint(UserPoint(base).xyz, Localised(kFirstSecondPoint), second);
    if (first == RTNONE) {
        // Subtracting the converted origin leaves a pure displacement. With the user origin at
        // world (10,10) and axes not turned, the base (2,3) gives (12,13) - (10,10) = (2,3).
        CopyBy(ids, InWorld(base) - InWorld(ZcGePoint3d::kOrigin));
        return;
    }
    if (first != RTNORM)
        return;
    const auto copyTo = [&](const ads_point to) {
        // An empty set is not kept; otherwise an Undo would be spent on a point that made no copy.
        if (std::vector<ZcDbObjectId> made = CopyBy(ids, InWorld(to) - InWorld(base)); !made.empty())
            copies.push_back(std::move(made));
    };
    copyTo(second);
    while (true) {
        // Keywords hold for one prompt only, so they are listed again on each round.
        zcedInitGet(0, Localised(kExitAndUndo));
        const int status = zcedGetPoint(UserPoint(base).xyz, Localised(kNextSecondPoint), second);
        // The keyword comes back as it was listed, so kUndo must match the second word of
        // kExitAndUndo in both languages. If it did not, Undo would fall through to the test below
        // and end the command.
        if (status == RTKWORD && EnteredKeyword() == Localised(kUndo)) {
            if (copies.empty())
                zcutPrintf("%s", Localised(kNothingToUndo));
            else {
                Erase(copies.back());
                copies.pop_back();
            }
            continue;
        }
        // Exit, Enter and Esc all leave here, and the copies made so far stay.
        if (status != RTNORM)
            return;
        copyTo(second);
    }
}
