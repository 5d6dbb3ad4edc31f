/*
 * Keeps an axis' chainage direction and start value in its extended data. Loading reads them into
 * the record, or stores the record's current state when the axis has none yet.
 */
#include "marvo/kilometrage/axis_state.h"

#include <cstring>

#include "marvo/settings/xdata.h"
#include "platform/db/object.h"
#include "platform/db/object_pointer.h"

namespace {

constexpr const char* kApplication = "Marvo";
constexpr const char* kReversed = "t";
constexpr const char* kForward = "n";
constexpr short kTextCode = 1000;
constexpr short kRealCode = 1040;

// The items after the application name, by position; an item that is missing or of another
// type leaves its field as it was.
void ReadStoredItems(const resbuf* item, AxisChainage& chainage)
{
    if (item == nullptr)
        return;
    // Any text other than "t" reads as forward.
    if (item->restype == kTextCode)
        chainage.reversed =
            item->resval.rstring != nullptr && std::strcmp(item->resval.rstring, kReversed) == 0;
    // Moves on even if the first item had another type, since position decides the meaning.
    item = item->rbnext;
    if (item != nullptr && item->restype == kRealCode)
        chainage.startKm = item->resval.rreal;
}

}  // namespace

void LoadAxisState(AxisChainage& chainage)
{
    {
        // The block closes the axis before WriteAxisState opens it again for writing.
        const ZcDbObjectPointer<ZcDbObject> axis(chainage.axis, ZcDb::kForRead);
        if (!axis)
            return;
        if (const ResbufChain stored = ReadXData(*axis.object(), kApplication)) {
            // Steps past the application name, which heads the list.
            ReadStoredItems(stored->rbnext, chainage);
            return;
        }
    }
    WriteAxisState(chainage);
}

void WriteAxisState(const AxisChainage& chainage)
{
    // The order must match ReadStoredItems: direction, then startKm; the 0 ends the list.
    const ResbufChain stored(zcutBuildList(1001, kApplication, kTextCode,
                                           chainage.reversed ? kReversed : kForward, kRealCode,
                                           chainage.startKm, 0));
    ZcDbObjectPointer<ZcDbObject> axis(chainage.axis, ZcDb::kForWrite);
    // An axis that cannot be opened is left unwritten, without a report.
    if (axis)
        WriteXData(*axis.object(), *stored);
}
