/*
 * Mirrors selected entities across a line given by two points, as copies or in place.
 * MirrorCommand gathers all its input first, so a cancel at any prompt leaves the drawing
 * unchanged, then builds one world matrix for CopyEntities or TransformEntities. Either way the
 * number of entities left out goes into the closing message.
 */
#include "commands/mirror_command.h"

#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/model_space.h"
#include "commands/object_selection.h"
#include "commands/placing.h"
#include "commands/world_points.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"

namespace {

constexpr CommandText kFirstPoint = {"\nSpecify first point of mirror line: ",
                                     "\nOkreśl pierwszy punkt osi symetrii: "};
constexpr CommandText kSecondPoint = {"\nSpecify second point of mirror line: ",
                                      "\nOkreśl drugi punkt osi symetrii: "};
constexpr CommandText kEraseSource = {"\nErase source objects? [Yes/No] <No>: ",
                                      "\nUsunąć obiekty źródłowe? [Tak/Nie] <Nie>: "};
constexpr CommandText kYesNo = {"Yes No", "Tak Nie"};
constexpr CommandText kYes = {"Yes", "Tak"};
constexpr CommandText kOnePoint = {"\nThe two points of the mirror line are one point: nothing is mirrored.",
                                   "\nOba punkty osi symetrii są jednym punktem: nic nie zostaje odbite."};
constexpr CommandText kNotMirrored = {"\nObjects that cannot be mirrored: ",
                                      "\nObiekty, których nie można odbić symetrycznie: "};

}  // namespace

void MirrorCommand()
{
    const std::vector<ZcDbObjectId> ids = AskForObjects();
    if (ids.empty())
        return;
    const auto first = AskPoint(Localised(kFirstPoint));
    const auto second = first ? AskPoint(Localised(kSecondPoint), &*first) : std::nullopt;
    if (!second)
        return;
    // The line lies in the user's plane: points above one another are one point of it.
    if (ZcGePoint3d(first->x, first->y, 0).isEqualTo(ZcGePoint3d(second->x, second->y, 0))) {
        zcutPrintf("%s", Localised(kOnePoint));
        return;
    }
    zcedInitGet(0, Localised(kYesNo));
    char answer[512] = {};
    const int status = zcedGetKword(Localised(kEraseSource), answer);
    // Enter gives RTNONE and goes on with the default, No; a cancel ends the command here.
    if (status != RTNORM && status != RTNONE)
        return;
    const ZcGePoint3d from = InWorld(*first);
    // The mirror plane holds the line and the user z axis, so its normal is the line's direction
    // crossed with the user normal. Where user and world axes agree, a line from (0,0) to (1,0)
    // gives (1,0,0) x (0,0,1) = (0,-1,0), the plane y = 0. Points differing only in z would give a
    // zero normal, hence the check above.
    const ZcGeMatrix3d mirror = ZcGeMatrix3d::mirroring(from, (InWorld(*second) - from).crossProduct(UserNormal()));
    const bool eraseSource = status == RTNORM && Localised(kYes) == std::string(answer);
    const int left = eraseSource ? TransformEntities(ids, mirror) : CopyEntities(ids, mirror).notCopied;
    SayHowManyWereLeft(kNotMirrored, left);
}
