/*
 * Keeps the rows, columns, selection mark and scroll position of a list in the control state its
 * handle points to; nothing is drawn here. Insert positions past the end are clamped, while access
 * to an existing item goes through ValidItem, which also turns away a detached handle. A row may
 * hold fewer texts than there are columns: InsertColumn and SetItemText keep to that, and
 * GetItemText reads a missing text as empty. GetCountPerPage derives the page from the layout's
 * dialog units, and EnsureVisible scrolls by it.
 */
#include "platform/ui/list_ctrl.h"

#include <algorithm>
#include <utility>

#include "platform/ui/image_list.h"

namespace {

// Standard metrics of a list at 96 dots per inch with the dialogs' 8-point font: one dialog
// unit is 1.5 pixels across and 1.625 pixels down.
constexpr int kHeaderHeight = 24;
constexpr int kMinimumRowHeight = 16;
constexpr int kRowPadding = 2;
constexpr int kIconCellWidth = 75;
constexpr int kIconCellHeight = 70;

// Multiplies before dividing, so the fraction is cut only once: 5 units give 15 / 2 = 7 pixels.
int PixelsAcross(int dialogUnits) { return dialogUnits * 3 / 2; }
int PixelsDown(int dialogUnits) { return dialogUnits * 13 / 8; }

}  // namespace

int CListCtrl::InsertColumn(int column, const std::string& heading, int format, int width)
{
    if (!state_ || column < 0)
        return -1;
    auto& columns = state_->columns;
    column = std::min(column, static_cast<int>(columns.size()));
    columns.insert(columns.begin() + column, ListColumn{heading, format, width});
    // Existing texts must move along with their columns. A row {A, B} becomes {A, empty, B} when
    // column 1 is inserted; for column 2 it stays as it is, since a short row already reads as
    // empty there.
    for (ListItem& row : state_->rows) {
        if (column < static_cast<int>(row.texts.size()))
            row.texts.insert(row.texts.begin() + column, std::string());
    }
    return column;
}

int CListCtrl::GetColumnCount() const
{
    return state_ ? static_cast<int>(state_->columns.size()) : 0;
}

int CListCtrl::InsertItem(int index, const std::string& label, int image)
{
    if (!state_ || index < 0)
        return -1;
    auto& rows = state_->rows;
    index = std::min(index, GetItemCount());
    rows.insert(rows.begin() + index, ListItem{{label}, image, 0});
    // The mark follows its row: a mark of 2 becomes 3 when a row goes in at 2 or before. A mark of
    // -1 is below every valid index and stays.
    if (state_->selectionMark >= index)
        ++state_->selectionMark;
    return index;
}

bool CListCtrl::SetItemText(int item, int subItem, const std::string& text)
{
    if (!ValidItem(item) || subItem < 0)
        return false;
    auto& texts = state_->rows[item].texts;
    if (subItem >= static_cast<int>(texts.size()))
        texts.resize(subItem + 1);
    texts[subItem] = text;
    return true;
}

std::string CListCtrl::GetItemText(int item, int subItem) const
{
    if (!ValidItem(item) || subItem < 0)
        return {};
    const auto& texts = state_->rows[item].texts;
    return subItem < static_cast<int>(texts.size()) ? texts[subItem] : std::string();
}

int CListCtrl::GetItemCount() const
{
    return state_ ? static_cast<int>(state_->rows.size()) : 0;
}

bool CListCtrl::DeleteAllItems()
{
    if (!state_)
        return false;
    state_->rows.clear();
    state_->selectionMark = -1;
    state_->topIndex = 0;
    return true;
}

unsigned CListCtrl::GetItemState(int item, unsigned mask) const
{
    return ValidItem(item) ? state_->rows[item].state & mask : 0;
}

bool CListCtrl::SetItemState(int item, unsigned state, unsigned mask)
{
    if (!ValidItem(item))
        return false;
    // Selecting in a single-selection list first deselects every row, the target included; the
    // merge below then sets the target's bit again.
    if ((mask & state & LVIS_SELECTED) && state_->Has(ControlStyle::kSingleSelection)) {
        for (ListItem& row : state_->rows)
            row.state &= ~LVIS_SELECTED;
    }
    unsigned& current = state_->rows[item].state;
    // Only bits in the mask change: state 1 with mask 3 and new state 2 becomes 2.
    current = (current & ~mask) | (state & mask);
    return true;
}

int CListCtrl::GetSelectionMark() const
{
    return state_ ? state_->selectionMark : -1;
}

int CListCtrl::SetSelectionMark(int item)
{
    if (!state_)
        return -1;
    return std::exchange(state_->selectionMark, item);
}

const CImageList* CListCtrl::SetImageList(const CImageList* list, int kind)
{
    if (!state_)
        return nullptr;
    // A reference to the chosen pointer, so the exchange updates the control state itself. Any
    // kind other than LVSIL_SMALL means the normal list.
    const CImageList*& slot = kind == LVSIL_SMALL ? state_->smallImages : state_->normalImages;
    return std::exchange(slot, list);
}

const CImageList* CListCtrl::GetImageList(int kind) const
{
    if (!state_)
        return nullptr;
    return kind == LVSIL_SMALL ? state_->smallImages : state_->normalImages;
}

int CListCtrl::GetTopIndex() const
{
    return state_ ? state_->topIndex : 0;
}

int CListCtrl::GetCountPerPage() const
{
    if (!state_)
        return 0;
    const int width = PixelsAcross(state_->layout.width);
    const int height = PixelsDown(state_->layout.height);
    // For a layout of 200 by 100 units, 300 by 162 pixels, icon view fits 4 across and 2 down, so
    // 8. Rows without images are 18 high: (162 - 24) / 18 gives 7. The result is at least 1 even
    // in a tiny control.
    if (state_->Has(ControlStyle::kIconView))
        return std::max(1, width / kIconCellWidth) * std::max(1, height / kIconCellHeight);
    const int imageHeight = state_->smallImages ? state_->smallImages->Height() : 0;
    const int rowHeight = std::max(kMinimumRowHeight, imageHeight) + kRowPadding;
    return std::max(1, (height - kHeaderHeight) / rowHeight);
}

bool CListCtrl::EnsureVisible(int item)
{
    if (!ValidItem(item))
        return false;
    const int page = GetCountPerPage();
    int& top = state_->topIndex;
    // Scrolls no further than needed: with a page of 7 and top 0, item 9 moves top to 3, making it
    // the last visible row.
    if (item < top)
        top = item;
    else if (item >= top + page)
        top = item - page + 1;
    return true;
}
