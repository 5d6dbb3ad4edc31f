/*
 * Raises one entity in its block's draw-order table, leaving the order as it is when the table
 * cannot be opened.
 */
#include "marvo/toolkit/draw_order.h"

#include "platform/db/block_table.h"
#include "platform/db/sortents_table.h"

void MoveToTop(ZcDbBlockTableRecord& block, ZcDbObjectId entityId)
{
    ZcDbSortentsTable* order = nullptr;
    if (block.getSortentsTable(order, ZcDb::kForWrite, true) != Zcad::eOk)
        return;
    order->moveToTop({entityId});
    order->close();
}
