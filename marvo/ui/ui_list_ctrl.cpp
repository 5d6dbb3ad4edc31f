/*
 * Works out where a click is passed on and which rows get a frame, leaving the drawing to others.
 */
#include "marvo/ui/ui_list_ctrl.h"

#include <algorithm>

namespace {

constexpr int kFrameInset = 2;

}  // namespace

ListPoint UI_ListCtrl::ClickPassedOn(ListPoint click, std::optional<int> firstLabelLeft)
{
    if (!firstLabelLeft)
        return click;
    return {*firstLabelLeft, click.y};
}

std::vector<int> UI_ListCtrl::FramedRows() const
{
    std::vector<int> framed;
    const int top = GetTopIndex();
    // The last page may be part empty: with top row 8, 10 rows per page and 12 items, rows 8 to 11
    // are checked.
    const int end = std::min(top + GetCountPerPage(), GetItemCount());
    for (int row = top; row < end; ++row) {
        if (GetItemState(row, LVIS_SELECTED) != 0)
            framed.push_back(row);
    }
    return framed;
}

ListRect SelectionFrame(ListRect rowBounds)
{
    return {rowBounds.left + kFrameInset, rowBounds.top, rowBounds.right - kFrameInset, rowBounds.bottom};
}
