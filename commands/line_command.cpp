#include "commands/line_command.h"

#include <string>
#include <vector>

#include "commands/world_points.h"
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/host_texts.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"

namespace {

// The build's keywords of the prompts: Close and Undo.
struct LineKeywords {
    std::string both, close, undo;
};

LineKeywords Keywords()
{
    const std::string both = HostTextOf(HostText::kLineUndoCloseKeywords);
    const std::size_t blank = both.find(' ');
    return {both, both.substr(0, blank), both.substr(blank + 1)};
}

ZcDbObjectId AddLine(const ZcGePoint3d& from, const ZcGePoint3d& to)
{
    ads_point userFrom = {from.x, from.y, from.z}, userTo = {to.x, to.y, to.z};
    ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(zcdbWorkingDatabase()->modelSpaceId(), ZcDb::kForWrite);
    auto* line = new ZcDbLine(InWorld(userFrom), InWorld(userTo));
    ZcDbObjectId id;
    if (modelSpace.openStatus() != Zcad::eOk || modelSpace->appendZcDbEntity(id, line) != Zcad::eOk) {
        delete line;
        return {};
    }
    line->close();
    return id;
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
    const LineKeywords keywords = Keywords();
    std::vector<ZcGePoint3d> points;  // user coordinates, the first point first
    std::vector<ZcDbObjectId> lines;
    while (true) {
        ads_point given;
        if (points.empty()) {
            if (zcedGetPoint(nullptr, HostTextOf(HostText::kLineFirstPoint), given) != RTNORM)
                return;
            points.emplace_back(given[X], given[Y], given[Z]);
            continue;
        }
        const bool mayClose = lines.size() >= 2;
        zcedInitGet(0, mayClose ? keywords.both.c_str() : keywords.undo.c_str());
        const ads_point last = {points.back().x, points.back().y, points.back().z};
        const int status =
            zcedGetPoint(last, HostTextOf(mayClose ? HostText::kLineNextPointOrClose : HostText::kLineNextPoint), given);
        if (status == RTKWORD) {
            char keyword[512] = {};
            zcedGetInput(keyword);
            if (keywords.close == keyword) {
                AddLine(points.back(), points.front());
                return;
            }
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
            zcutPrintf("%s", HostTextOf(HostText::kPointsCoincide));
            continue;
        }
        lines.push_back(AddLine(points.back(), next));
        points.push_back(next);
    }
}
