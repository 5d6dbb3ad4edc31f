/*
 * Draws separate line entities along a chain of picked points, adding each to model space as soon
 * as its end point is given. LineCommand keeps two stacks in step, the points in user coordinates
 * and the ids of the lines between them, so once a first point is given there is one more point
 * than lines. World coordinates come in only when AddLine makes the entity.
 */
#include "commands/line_command.h"

#include <string>
#include <vector>

#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/model_space.h"
#include "commands/world_points.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"

namespace {

constexpr CommandText kFirstPoint = {"\nSpecify first point: ", "\nOkreśl pierwszy punkt: "};
constexpr CommandText kNextPoint = {"\nSpecify next point or [Undo]: ", "\nOkreśl następny punkt lub [Cofaj]: "};
constexpr CommandText kNextPointOrClose = {"\nSpecify next point or [Close/Undo]: ",
                                           "\nOkreśl następny punkt lub [Zamknij/Cofaj]: "};
constexpr CommandText kClose = {"Close", "Zamknij"};
constexpr CommandText kUndo = {"Undo", "Cofaj"};
constexpr CommandText kPointsCoincide = {"\nThe point is the last point again: no line is drawn.",
                                         "\nPunkt jest tym samym, co poprzedni: linia nie zostaje narysowana."};

// Ownership of the new line goes to AddToModelSpace, which closes or deletes it; the id is kept
// for Undo.
ZcDbObjectId AddLine(const ZcGePoint3d& from, const ZcGePoint3d& to)
{
    return AddToModelSpace(new ZcDbLine(InWorld(from), InWorld(to)));
}

void EraseLine(ZcDbObjectId id)
{
    ZcDbObjectPointer<ZcDbLine> line(id, ZcDb::kForWrite);
    if (line.openStatus() == Zcad::eOk)
        line->erase();
}

}  // namespace

void LineCommand()
{
    if (!zcdbWorkingDatabase())
        return;
    const std::string close = Localised(kClose), undo = Localised(kUndo);
    const std::string closeAndUndo = close + " " + undo;
    std::vector<ZcGePoint3d> points;  // user coordinates, the first point first
    std::vector<ZcDbObjectId> lines;
    while (true) {
        if (points.empty()) {
            const auto first = AskPoint(Localised(kFirstPoint));
            if (!first)
                return;
            points.push_back(*first);
            continue;
        }
        // Two lines mean three points: after A, B and C the lines are AB and BC, and Close adds
        // CA. With one line, closing would only run back over it.
        const bool mayClose = lines.size() >= 2;
        // Holds for the next input call only, so the keywords are set again on each pass.
        zcedInitGet(0, mayClose ? closeAndUndo.c_str() : undo.c_str());
        ads_point given;
        const int status =
            zcedGetPoint(UserPoint(points.back()).xyz, Localised(mayClose ? kNextPointOrClose : kNextPoint), given);
        if (status == RTKWORD) {
            if (EnteredKeyword() == close) {
                AddLine(points.back(), points.front());
                return;
            }
            // With no line left, Undo takes back the first point itself, and the next pass asks
            // for it again.
            if (!lines.empty()) {
                EraseLine(lines.back());
                lines.pop_back();
            }
            points.pop_back();
            continue;
        }
        if (status != RTNORM)
            return;
        const ZcGePoint3d next(given[X], given[Y], given[Z]);
        if (next.isEqualTo(points.back())) {
            zcutPrintf("%s", Localised(kPointsCoincide));
            continue;
        }
        lines.push_back(AddLine(points.back(), next));
        points.push_back(next);
    }
}
