/*
 * Reads and writes the id, text, visibility and enabled flag in the attached control state, with a
 * null check in each method so that a detached handle is harmless to call.
 */
#include "platform/ui/wnd.h"

int CWnd::GetDlgCtrlID() const
{
    return state_ ? state_->layout.id : 0;
}

void CWnd::SetWindowText(const std::string& text)
{
    if (state_)
        state_->text = text;
}

std::string CWnd::GetWindowText() const
{
    return state_ ? state_->text : std::string();
}

void CWnd::ShowWindow(int command)
{
    // Any command other than SW_HIDE shows the control.
    if (state_)
        state_->visible = command != SW_HIDE;
}

bool CWnd::IsWindowVisible() const
{
    return state_ && state_->visible;
}

void CWnd::EnableWindow(bool enable)
{
    if (state_)
        state_->enabled = enable;
}

bool CWnd::IsWindowEnabled() const
{
    return state_ && state_->enabled;
}
