/*
 * Remembers tooltip texts by control id and copies them into the dialog's control states while
 * active. Create must supply the dialog before AddTool accepts anything; tools may be added before
 * or after Activate.
 */
#include "platform/ui/tooltip.h"

#include "platform/sys/resources.h"
#include "platform/ui/dialog.h"

bool CToolTipCtrl::Create(CDialog* parent)
{
    parent_ = parent;
    return parent_ != nullptr;
}

bool CToolTipCtrl::AddTool(CWnd* control, const std::string& text)
{
    if (!parent_ || !control || !control->State())
        return false;
    const int controlId = control->GetDlgCtrlID();
    tools_[controlId] = text;
    if (active_)
        Show(controlId, text);
    return true;
}

bool CToolTipCtrl::AddTool(CWnd* control, int stringId)
{
    return AddTool(control, LoadResourceString(stringId));
}

void CToolTipCtrl::Activate(bool active)
{
    active_ = active;
    // Deactivating writes empty texts into the controls but keeps tools_, so a later activation
    // can bring them back.
    for (const auto& [controlId, text] : tools_)
        Show(controlId, active ? text : std::string());
}

void CToolTipCtrl::Show(int controlId, const std::string& text)
{
    if (ControlState* control = parent_->FindControl(controlId))
        control->tooltip = text;
}
