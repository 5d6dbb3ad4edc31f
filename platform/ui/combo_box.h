#pragma once

#include "platform/ui/wnd.h"

constexpr int CB_ERR = -1;

class CComboBox : public CWnd {
public:
    // Appends, or with the sorted style inserts in alphabetical order; returns the index.
    int AddString(const std::string& text);
    // Inserts at index (-1: at the end) whatever the style; returns the index.
    int InsertString(int index, const std::string& text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);  // -1 clears the selection; CB_ERR for an index out of range
    std::string GetLBText(int index) const;
    int SetDroppedWidth(int width);
    int GetDroppedWidth() const;
};
