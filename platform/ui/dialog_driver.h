#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/ui/win_types.h"

class CDialog;

// What the user did in a dialog.
struct DialogAction {
    enum class Kind { SetText, Select, Check, Click, EndOfInput };

    Kind kind = Kind::EndOfInput;
    int controlId = 0;
    std::string text;      // SetText
    int index = 0;         // Select: item of a combo box or list view
    bool checked = false;  // Check

    static DialogAction SetText(int controlId, std::string text)
    {
        return {Kind::SetText, controlId, std::move(text), 0, false};
    }
    static DialogAction Select(int controlId, int index) { return {Kind::Select, controlId, {}, index, false}; }
    static DialogAction Check(int controlId, bool checked) { return {Kind::Check, controlId, {}, 0, checked}; }
    static DialogAction Click(int controlId) { return {Kind::Click, controlId, {}, 0, false}; }
    static DialogAction EndOfInput() { return {}; }
};

// Shows dialogs and message boxes to the user and reports what the user does. The host
// installs one; a script, a terminal or real widgets all answer through this interface.
class DialogDriver {
public:
    virtual ~DialogDriver() = default;

    // The next user action in the shown dialog. EndOfInput cancels the dialog.
    virtual DialogAction NextAction(const CDialog& dialog) = 0;
    // The dialog cannot take the action; reason says why and what it allows.
    virtual void ActionRefused(const CDialog& dialog, const DialogAction& action, const std::string& reason) = 0;
    // Returns the button pressed: IDOK, IDCANCEL, IDYES, IDNO ...
    virtual int AnswerMessageBox(const std::string& text, const std::string& caption, unsigned type) = 0;
    // The colour chosen in the colour dialog, or none when it was cancelled.
    virtual std::optional<COLORREF> ChooseColor(COLORREF initial) = 0;

    // The running dialog was hidden or shown again (IsWindowVisible tells which): a driver with
    // a window of its own follows it while the command line has the user.
    virtual void DialogVisibilityChanged(const CDialog& dialog) {}
    // DoModal is returning: the dialog is gone for good.
    virtual void DialogEnded(const CDialog& dialog) {}
};

// The driver is borrowed: the host keeps it alive while it is installed. nullptr removes it.
void SetDialogDriver(DialogDriver* driver);
DialogDriver* GetDialogDriver();
