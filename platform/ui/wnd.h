#pragma once

#include <string>

#include "platform/ui/control_state.h"

// A control of a running dialog. The object is a handle: the state lives in the dialog, and a
// handle that is not attached to a control does nothing and reads as empty.
class CWnd {
public:
    virtual ~CWnd() = default;

    void Attach(ControlState* state) { state_ = state; }
    const ControlState* State() const { return state_; }

    int GetDlgCtrlID() const;
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    void ShowWindow(int command);
    bool IsWindowVisible() const;
    void EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;

protected:
    ControlState* state_ = nullptr;
};
