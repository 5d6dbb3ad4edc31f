// A plug-in for the host's tests: LINETEST asks a start point, a length and a direction
// keyword and draws the line.
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"
#include "platform/sys/zrx_entry.h"

namespace {

void DrawLine(const ZcGePoint3d& start, const ZcGePoint3d& end)
{
    ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(zcdbWorkingDatabase()->modelSpaceId(), ZcDb::kForWrite);
    auto* line = new ZcDbLine(start, end);
    if (modelSpace->appendZcDbEntity(line) != Zcad::eOk) {
        delete line;
        return;
    }
    line->close();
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
    DrawLine(from, from + ZcGeVector3d(up ? 0 : length, up ? length : 0, 0));
    zcutPrintf("\nLine drawn.");
}

}  // namespace

ZCRX_ENTRY_POINT(ZcRx::AppMsgCode message, void*)
{
    if (message == ZcRx::kInitAppMsg)
        zcedRegCmds()->addCommand("HOSTTEST", "LINETEST", "LINETEST", 1, LineTest);
    if (message == ZcRx::kUnloadAppMsg)
        zcedRegCmds()->removeGroup("HOSTTEST");
    return ZcRx::kRetOK;
}
