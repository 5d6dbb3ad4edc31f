/*
 * Edits the item list, selection and edit text kept in the attached ControlState, so separate
 * handles on one control see the same data. Without a state, the methods return CB_ERR or an empty
 * result. Inserting and deleting keep the selection on the same item by shifting its index.
 */
#include "platform/ui/combo_box.h"

#include <algorithm>
#include <cctype>

namespace {

bool LessIgnoringCase(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

int CComboBox::AddString(const std::string& text)
{
    if (!state_)
        return CB_ERR;
    if (!state_->Has(ControlStyle::kSorted))
        return InsertString(-1, text);
    const auto& items = state_->items;
    // Lands after equal entries: adding "beta" to Alpha, Beta, Gamma gives index 2. The search
    // relies on the list already being in this order.
    const auto at = std::upper_bound(items.begin(), items.end(), text, LessIgnoringCase);
    return InsertString(static_cast<int>(at - items.begin()), text);
}

int CComboBox::InsertString(int index, const std::string& text)
{
    if (!state_ || index > GetCount())
        return CB_ERR;
    if (index < 0)
        index = GetCount();
    state_->items.insert(state_->items.begin() + index, text);
    // With no selection this is -1 and stays so, since index is at least 0 here.
    if (state_->selection >= index)
        ++state_->selection;
    return index;
}

int CComboBox::DeleteString(int index)
{
    if (!state_ || index < 0 || index >= GetCount())
        return CB_ERR;
    state_->items.erase(state_->items.begin() + index);
    // Deleting the selected item also clears the edit text; deleting an earlier one leaves it, as
    // the same item stays selected.
    if (state_->selection == index)
        SetCurSel(-1);
    else if (state_->selection > index)
        --state_->selection;
    return GetCount();
}

void CComboBox::ResetContent()
{
    if (!state_)
        return;
    state_->items.clear();
    SetCurSel(-1);
}

int CComboBox::GetCount() const
{
    return state_ ? static_cast<int>(state_->items.size()) : 0;
}

int CComboBox::GetCurSel() const
{
    return state_ ? state_->selection : CB_ERR;
}

int CComboBox::SetCurSel(int index)
{
    // -1 passes this check and is returned, so clearing gives the same value as CB_ERR.
    if (!state_ || index < -1 || index >= GetCount())
        return CB_ERR;
    state_->selection = index;
    state_->text = index < 0 ? std::string() : state_->items[index];
    return index;
}

std::string CComboBox::GetLBText(int index) const
{
    if (!state_ || index < 0 || index >= GetCount())
        return {};
    return state_->items[index];
}

int CComboBox::SetDroppedWidth(int width)
{
    if (!state_)
        return CB_ERR;
    state_->droppedWidth = width;
    return width;
}

int CComboBox::GetDroppedWidth() const
{
    return state_ ? state_->droppedWidth : CB_ERR;
}
