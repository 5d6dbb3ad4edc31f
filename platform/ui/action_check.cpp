/*
 * Decides whether a dialog would accept an action from the command line, and words the reason when
 * it would not. RefusalReason first checks what holds for every action, that the dialog is visible
 * and the control exists, is visible and is enabled, and then hands over to a check for the
 * action's kind. Throughout, an empty optional means accepted. Nothing here changes the dialog.
 */
#include "platform/ui/action_check.h"

#include <algorithm>

#include "platform/ui/dialog.h"
#include "platform/ui/dialog_driver.h"

namespace {

std::string Describe(const ControlState& control)
{
    return std::string(ControlKindName(control.layout.kind)) + " " + std::to_string(control.layout.id);
}

std::string ControlIds(const CDialog& dialog)
{
    std::string ids;
    for (const ControlState* control : dialog.Controls()) {
        // Controls with a negative id are left out, as RefusalReason accepts no action on them.
        if (control->layout.id < 0)
            continue;
        ids += (ids.empty() ? "" : ", ") + std::to_string(control->layout.id);
    }
    return ids;
}

// A list view keeps its entries in `rows`, the other kinds in `items`.
int ItemCount(const ControlState& control)
{
    return static_cast<int>(control.layout.kind == ControlKind::ListView ? control.rows.size()
                                                                         : control.items.size());
}

std::optional<std::string> CheckText(const ControlState& control, const std::string& text)
{
    const ControlKind kind = control.layout.kind;
    // A combo box with the kDropDownList style offers a choice but no field to type in.
    const bool editableCombo = kind == ControlKind::ComboBox && !control.Has(ControlStyle::kDropDownList);
    if (kind != ControlKind::Edit && kind != ControlKind::RichEdit && !editableCombo)
        return Describe(control) + " takes no text; text goes to an edit or a combo box with an edit field";
    const bool digitsOnly = control.Has(ControlStyle::kDigitsOnly);
    // Empty text passes, so a digits-only field can be cleared.
    if (digitsOnly && !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return Describe(control) + " accepts digits only";
    return std::nullopt;
}

std::optional<std::string> CheckSelect(const ControlState& control, int index)
{
    const ControlKind kind = control.layout.kind;
    if (kind != ControlKind::ComboBox && kind != ControlKind::ListView)
        return Describe(control) + " has no items to select";
    const int count = ItemCount(control);
    // Tested before the range, which for no items would read "(0--1)".
    if (count == 0)
        return Describe(control) + " has no items";
    // Indexes count from 0: with 3 items, index 3 is refused and the message gives the range 0-2.
    if (index < 0 || index >= count)
        return Describe(control) + " has " + std::to_string(count) + " items (0-" + std::to_string(count - 1) + ")";
    return std::nullopt;
}

std::optional<std::string> CheckKind(const ControlState& control, const DialogAction& action)
{
    const ControlKind kind = control.layout.kind;
    switch (action.kind) {
    case DialogAction::Kind::SetText:
        return CheckText(control, action.text);
    case DialogAction::Kind::Select:
        return CheckSelect(control, action.index);
    case DialogAction::Kind::Check:
        if (kind != ControlKind::CheckBox)
            return Describe(control) + " is not a check box";
        return std::nullopt;
    case DialogAction::Kind::Click:
        // A check box can be clicked as well as checked.
        if (kind != ControlKind::PushButton && kind != ControlKind::CheckBox)
            return Describe(control) + " is not a button";
        return std::nullopt;
    case DialogAction::Kind::EndOfInput:
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// Returns the first obstacle found, from the dialog down to the action's own data, so the message
// names the most basic one.
std::optional<std::string> RefusalReason(const CDialog& dialog, const DialogAction& action)
{
    if (!dialog.IsWindowVisible())
        return std::string("the dialog is hidden while the command line takes input");
    const ControlState* control = dialog.FindControl(action.controlId);
    // A negative id is refused even if a control carries it. The message lists the ids that can be
    // used instead.
    if (!control || action.controlId < 0)
        return "no control " + std::to_string(action.controlId) + "; its controls are " + ControlIds(dialog);
    if (!control->visible)
        return Describe(*control) + " is hidden";
    if (!control->enabled)
        return Describe(*control) + " is disabled";
    return CheckKind(*control, action);
}
