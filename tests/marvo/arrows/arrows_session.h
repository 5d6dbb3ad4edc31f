#pragma once

#include <string>
#include <vector>

#include "platform/script/scripted_dialog_driver.h"
#include "platform/ui/dialog.h"
#include "tests/marvo/ui/plan_session.h"

// Plays a script into the dialog and keeps, at every action the user is asked for, whether
// the length combo was shown and what the dialog looked like.
class WatchingDriver : public ScriptedDialogDriver {
public:
    using ScriptedDialogDriver::ScriptedDialogDriver;

    DialogAction NextAction(const CDialog& dialog) override
    {
        const ControlState* length = dialog.FindControl(8085);
        lengthShown.push_back(length != nullptr && length->visible);
        caption = dialog.GetWindowText();
        if (const ControlState* list = dialog.FindControl(8028))
            arrowList = *list;
        if (const ControlState* destination = dialog.FindControl(8031))
            destinations = *destination;
        if (const ControlState* insert = dialog.FindControl(8029))
            insertText = insert->text;
        if (const ControlState* close = dialog.FindControl(2))
            closeText = close->text;
        return ScriptedDialogDriver::NextAction(dialog);
    }

    std::vector<bool> lengthShown;
    std::string caption, insertText, closeText;
    ControlState arrowList{ControlTemplate{}};
    ControlState destinations{ControlTemplate{}};
};

// The arrows dialog played from a script, with the source tree's installation folder.
using ArrowsSession = PlanSession<WatchingDriver>;
