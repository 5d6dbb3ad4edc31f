#pragma once

#include <functional>
#include <memory>

#include "platform/ui/dialog_driver.h"

class QWidget;
struct ControlState;

// Reports what the user did with a control.
using ActionSink = std::function<void(const DialogAction&)>;

// The Qt widget showing one control of a running dialog.
class ControlWidget {
public:
    virtual ~ControlWidget() = default;

    virtual QWidget* Widget() = 0;
    // Shows what the control holds, changing only what differs so that the user's caret and
    // scrolling stay where they are.
    virtual void Show(const ControlState& state) = 0;
};

// The widget for the control's kind and style, a child of parent.
std::unique_ptr<ControlWidget> MakeControlWidget(const ControlState& state, QWidget* parent, ActionSink report);
