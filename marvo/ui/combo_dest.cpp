#include "marvo/ui/combo_dest.h"

#include "marvo/frame/destination.h"
#include "platform/sys/resources.h"

void FillDestinationCombo(UI_ComboDest& combo)
{
    // Inserting at the end keeps the value order even in a sorted list.
    for (const DestinationRow& row : DestinationRows())
        combo.InsertString(-1, LoadResourceString(row.textId));
    combo.SetCurSel(0);
}
