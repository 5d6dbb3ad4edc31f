#pragma once

#include "platform/ui/dialog.h"

// The host's dialog base: a dialog that can hand the screen to the command line while the
// user picks points, and take it back afterwards.
class CZdUiBaseDialog : public CDialog {
public:
    using CDialog::CDialog;

    void BeginEditorCommand() { ShowWindow(SW_HIDE); }
    // restoreDialog false leaves the dialog hidden.
    void CompleteEditorCommand(bool restoreDialog = true)
    {
        if (restoreDialog)
            ShowWindow(SW_SHOW);
    }
    void CancelEditorCommand() { ShowWindow(SW_SHOW); }
};

// The class every plug-in dialog derives from.
class CZcUiDialog : public CZdUiBaseDialog {
public:
    explicit CZcUiDialog(int templateId, CWnd* parent = nullptr) : CZdUiBaseDialog(templateId) {}
};
