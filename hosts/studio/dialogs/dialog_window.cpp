/*
 * Runs the window side of a dialog. The constructor builds the control widgets, ShowState copies
 * the dialog's state into them, and TakeAction hands out what the user did, one action at a time.
 * Widgets report through Report into a queue, which TakeAction empties from the front, waiting in
 * a nested event loop when there is nothing in it.
 */
#include "hosts/studio/dialogs/dialog_window.h"

#include <QEventLoop>

#include "hosts/studio/dialogs/dialog_units.h"
#include "platform/sys/resources.h"
#include "platform/ui/dialog.h"

DialogWindow::DialogWindow(const CDialog& dialog, QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::ApplicationModal);
    // A running dialog's template is in the loaded resources: DoModal found it.
    const DialogTemplate& dialogTemplate = *FindDialogTemplate(dialog.TemplateId());
    // Set before the units are computed, because the window's and the controls' sizes derive from
    // this font.
    setFont(DialogFont(dialogTemplate));
    const DialogUnits units(font());
    setFixedSize(units.Across(dialogTemplate.width), units.Down(dialogTemplate.height));
    for (const ControlState* state : dialog.Controls()) {
        controls_.push_back(MakeControlWidget(*state, this, [this](const DialogAction& action) { Report(action); }));
        QWidget* widget = controls_.back()->Widget();
        widget->setGeometry(units.Bounds(state->layout));
        widget->setObjectName(QStringLiteral("control-%1").arg(state->layout.id));
        hasCancel_ = hasCancel_ || (state->layout.id == IDCANCEL && state->layout.kind == ControlKind::PushButton);
    }
}

DialogWindow::~DialogWindow() = default;

void DialogWindow::ShowState(const CDialog& dialog)
{
    showingState_ = true;
    const QString caption = QString::fromStdString(dialog.GetWindowText());
    if (windowTitle() != caption)
        setWindowTitle(caption);
    const std::vector<const ControlState*> states = dialog.Controls();
    // Widgets and states are paired by position, so Controls() must keep the order it had in the
    // constructor.
    for (std::size_t i = 0; i < states.size() && i < controls_.size(); ++i) {
        const ControlState& state = *states[i];
        QWidget* widget = controls_[i]->Widget();
        controls_[i]->Show(state);
        // isHidden and isEnabledTo(this) read the widget's own setting. isVisible would be false
        // for every control while the window itself is not yet shown.
        if (widget->isHidden() == state.visible)
            widget->setVisible(state.visible);
        if (widget->isEnabledTo(this) != state.enabled)
            widget->setEnabled(state.enabled);
        const QString tooltip = QString::fromStdString(state.tooltip);
        if (widget->toolTip() != tooltip)
            widget->setToolTip(tooltip);
    }
    showingState_ = false;
}

DialogAction DialogWindow::TakeAction()
{
    // Actions that came between two calls are still queued and are returned without waiting.
    if (actions_.empty()) {
        QEventLoop loop;
        waiting_ = &loop;
        loop.exec();
        waiting_ = nullptr;
    }
    // The loop ended though nothing was reported, as when the application quits.
    if (actions_.empty())
        return DialogAction::EndOfInput();
    const DialogAction action = actions_.front();
    actions_.pop_front();
    return action;
}

void DialogWindow::reject()
{
    // QDialog::reject is not called, so the window stays open and the request is only queued as an
    // action.
    Report(hasCancel_ ? DialogAction::Click(IDCANCEL) : DialogAction::EndOfInput());
}

void DialogWindow::Report(const DialogAction& action)
{
    // Some Qt signals, such as QTextEdit::textChanged, also fire for changes made by ShowState.
    if (showingState_)
        return;
    actions_.push_back(action);
    if (waiting_)
        waiting_->quit();
}
