/*
 * Runs each dialog in a Qt window of its own, made the first time the dialog is asked for an
 * action. NextAction brings that window up to date, shows it and waits in it for what the user
 * does. The windows_ list ties dialogs to windows by address, so an entry holds until DialogEnded
 * removes it. Message boxes, warnings and the colour picker use the same list to find the window
 * they go over.
 */
#include "hosts/studio/dialogs/qt_dialog_driver.h"

#include <algorithm>

#include <QColorDialog>
#include <QMessageBox>

#include "hosts/studio/dialogs/dialog_window.h"
#include "hosts/studio/dialogs/message_boxes.h"
#include "platform/ui/dialog.h"

QtDialogDriver::QtDialogDriver(QWidget* mainWindow) : mainWindow_(mainWindow) {}

// Defined here, where DialogWindow is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
QtDialogDriver::~QtDialogDriver() = default;

DialogAction QtDialogDriver::NextAction(const CDialog& dialog)
{
    // A hidden dialog cannot be answered: waiting for it would hang the program.
    if (!dialog.IsWindowVisible())
        return DialogAction::EndOfInput();
    DialogWindow& window = WindowOf(dialog);
    // Filled in before show(), so the window does not appear with old contents.
    window.ShowState(dialog);
    window.show();
    return window.TakeAction();
}

void QtDialogDriver::ActionRefused(const CDialog& dialog, const DialogAction&, const std::string& reason)
{
    QMessageBox::warning(TopWindow(), QString::fromStdString(dialog.GetWindowText()), QString::fromStdString(reason));
}

int QtDialogDriver::AnswerMessageBox(const std::string& text, const std::string& caption, unsigned type)
{
    return AskWithMessageBox(TopWindow(), text, caption, type);
}

std::optional<COLORREF> QtDialogDriver::ChooseColor(COLORREF initial)
{
    const QColor chosen =
        QColorDialog::getColor(QColor(GetRValue(initial), GetGValue(initial), GetBValue(initial)), TopWindow());
    // An invalid colour is how Qt reports that the picker was cancelled.
    if (!chosen.isValid())
        return std::nullopt;
    return RGB(chosen.red(), chosen.green(), chosen.blue());
}

void QtDialogDriver::DialogVisibilityChanged(const CDialog& dialog)
{
    const auto found = Find(dialog);
    // A dialog that was never asked for an action has no window yet; NextAction makes it when
    // needed.
    if (found == windows_.end())
        return;
    if (dialog.IsWindowVisible())
        found->second->ShowState(dialog);
    found->second->setVisible(dialog.IsWindowVisible());
}

void QtDialogDriver::DialogEnded(const CDialog& dialog)
{
    if (const auto found = Find(dialog); found != windows_.end())
        windows_.erase(found);
}

QDialog* QtDialogDriver::Shown(const CDialog& dialog) const
{
    const auto found = Find(dialog);
    return found == windows_.end() ? nullptr : found->second.get();
}

QtDialogDriver::Windows::const_iterator QtDialogDriver::Find(const CDialog& dialog) const
{
    return std::find_if(windows_.begin(), windows_.end(), [&dialog](const auto& entry) { return entry.first == &dialog; });
}

// The reference stays good while windows_ grows for a nested dialog, since the vector moves the
// pointers and not the windows.
DialogWindow& QtDialogDriver::WindowOf(const CDialog& dialog)
{
    if (const auto found = Find(dialog); found != windows_.end())
        return *found->second;
    windows_.emplace_back(&dialog, std::make_unique<DialogWindow>(dialog, mainWindow_));
    return *windows_.back().second;
}

QWidget* QtDialogDriver::TopWindow() const
{
    QWidget* top = mainWindow_;
    // The list runs oldest first, so the last visible window found is the newest.
    for (const auto& [dialog, window] : windows_)
        if (window->isVisible())
            top = window.get();
    return top;
}
