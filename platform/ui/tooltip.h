#pragma once

#include <map>
#include <string>

class CDialog;
class CWnd;

// Tooltips of a dialog's controls. While active, each control's text is in its state, where
// a driver shows it.
class CToolTipCtrl {
public:
    bool Create(CDialog* parent);
    bool AddTool(CWnd* control, const std::string& text);
    bool AddTool(CWnd* control, int stringId);  // text from the string table
    void Activate(bool active);

private:
    void Show(int controlId, const std::string& text);

    CDialog* parent_ = nullptr;
    bool active_ = false;
    std::map<int, std::string> tools_;
};
