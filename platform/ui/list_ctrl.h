#pragma once

#include "platform/ui/wnd.h"

class CImageList;

// Item state bits.
constexpr unsigned LVIS_FOCUSED = 0x0001;
constexpr unsigned LVIS_SELECTED = 0x0002;

// Image list kinds.
constexpr int LVSIL_NORMAL = 0;
constexpr int LVSIL_SMALL = 1;

// Column formats.
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;

class CListCtrl : public CWnd {
public:
    int InsertColumn(int column, const std::string& heading, int format = LVCFMT_LEFT, int width = -1);
    int GetColumnCount() const;
    // Returns the new item's index (clamped to the end), or -1.
    int InsertItem(int index, const std::string& label, int image = -1);
    bool SetItemText(int item, int subItem, const std::string& text);
    std::string GetItemText(int item, int subItem) const;
    int GetItemCount() const;
    bool DeleteAllItems();

    unsigned GetItemState(int item, unsigned mask) const;
    // Single-selection lists keep at most one item selected.
    bool SetItemState(int item, unsigned state, unsigned mask);
    int GetSelectionMark() const;
    int SetSelectionMark(int item);  // returns the previous mark

    // The list is not owned: the dialog keeps it. Returns the previous one.
    const CImageList* SetImageList(const CImageList* list, int kind);
    const CImageList* GetImageList(int kind) const;

    int GetTopIndex() const;
    // Items that fit fully in the control at once.
    int GetCountPerPage() const;
    bool EnsureVisible(int item);

private:
    bool ValidItem(int item) const { return state_ && item >= 0 && item < GetItemCount(); }
};
