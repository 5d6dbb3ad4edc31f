// A plug-in for the host's tests: LINETEST asks a start point, a length and a direction
// keyword and draws the line; PLINETEST draws a lightweight polyline, which R12 cannot hold;
// PICKTEST asks for an object and reports an error when none is picked.
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"
#include "platform/sys/zrx_entry.h"

namespace {

void Draw(ZcDbEntity* entity)
{
    ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(zcdbWorkingDatabase()->modelSpaceId(), ZcDb::kForWrite);
    if (modelSpace->appendZcDbEntity(entity) != Zcad::eOk) {
        delete entity;
        return;
    }
    entity->close();
}

void LineTest()
{
    ads_point start;
    if (zcedGetPoint(nullptr, "\nStart point", start) != RTNORM)
        return;
    ads_real length = 0;
    if (zcedGetDist(start, "\nLength", &length) != RTNORM)
        return;
    char direction[512] = "Right";
    zcedInitGet(0, "Right Up");
    if (const int status = zcedGetKword("\nDirection[Right/Up]<Right>", direction); status != RTNORM && status != RTNONE)
        return;
    const bool up = direction[0] == 'U';
    const ZcGePoint3d from(start[X], start[Y], 0);
    Draw(new ZcDbLine(from, from + ZcGeVector3d(up ? 0 : length, up ? length : 0, 0)));
    zcutPrintf("\nLine drawn.");
}

void PickTest()
{
    ads_name picked{};
    ads_point at{};
    if (zcedEntSel("\nSelect object", picked, at) != RTNORM)
        ReportCommandError("\nError selecting the entity!");
}

void PolylineTest()
{
    auto* polyline = new ZcDbPolyline;
    polyline->addVertexAt(0, ZcGePoint2d(0, 0));
    polyline->addVertexAt(1, ZcGePoint2d(10, 5));
    Draw(polyline);
}

}  // namespace

ZCRX_ENTRY_POINT(ZcRx::AppMsgCode message, void*)
{
    if (message == ZcRx::kInitAppMsg)
    {
        zcedRegCmds()->addCommand("HOSTTEST", "LINETEST", "LINETEST", 1, LineTest);
        zcedRegCmds()->addCommand("HOSTTEST", "PLINETEST", "PLINETEST", 1, PolylineTest);
        zcedRegCmds()->addCommand("HOSTTEST", "PICKTEST", "PICKTEST", 1, PickTest);
    }
    if (message == ZcRx::kUnloadAppMsg)
        zcedRegCmds()->removeGroup("HOSTTEST");
    return ZcRx::kRetOK;
}
