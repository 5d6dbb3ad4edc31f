#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/dialog_driver.h"

class DialogWindow;
class QDialog;
class QWidget;

// Shows the plug-in's dialogs as Qt dialogs over the main window and reports what the user
// does in them. While a dialog waits for the user, Qt's events run in a nested event loop.
class QtDialogDriver : public DialogDriver {
public:
    // The main window stays alive while the driver is installed.
    explicit QtDialogDriver(QWidget* mainWindow);
    ~QtDialogDriver() override;

    DialogAction NextAction(const CDialog& dialog) override;
    void ActionRefused(const CDialog& dialog, const DialogAction& action, const std::string& reason) override;
    int AnswerMessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    std::optional<COLORREF> ChooseColor(COLORREF initial) override;
    void DialogVisibilityChanged(const CDialog& dialog) override;
    void DialogEnded(const CDialog& dialog) override;

    // The window of a running dialog, once it has been asked for an action; nullptr otherwise.
    // Its controls are named "control-<id>".
    QDialog* Shown(const CDialog& dialog) const;

private:
    using Windows = std::vector<std::pair<const CDialog*, std::unique_ptr<DialogWindow>>>;

    Windows::const_iterator Find(const CDialog& dialog) const;
    DialogWindow& WindowOf(const CDialog& dialog);
    // Message boxes go over the newest visible dialog, else over the main window.
    QWidget* TopWindow() const;

    QWidget* mainWindow_;
    Windows windows_;  // oldest first; a dialog may open another
};
