#pragma once

#include <deque>
#include <memory>
#include <vector>

#include <QDialog>

#include "hosts/studio/dialogs/control_widget.h"

class CDialog;

// The window of one running dialog: its controls laid out from the template's dialog units,
// showing the dialog's control states, and the user's actions in the order they came.
class DialogWindow : public QDialog {
public:
    DialogWindow(const CDialog& dialog, QWidget* parent);
    ~DialogWindow() override;

    // Shows the dialog's caption and control states. What this changes is not the user's doing
    // and is not reported.
    void ShowState(const CDialog& dialog);
    // The oldest action not yet taken, waiting in an event loop of its own until the user does
    // something; EndOfInput when the application quits meanwhile.
    DialogAction TakeAction();

protected:
    // Esc and the window's close button: Cancel when the dialog has it, else the end of input.
    void reject() override;

private:
    void Report(const DialogAction& action);

    std::vector<std::unique_ptr<ControlWidget>> controls_;  // in the template's order
    bool hasCancel_ = false;
    bool showingState_ = false;
    std::deque<DialogAction> actions_;
    class QEventLoop* waiting_ = nullptr;
};
