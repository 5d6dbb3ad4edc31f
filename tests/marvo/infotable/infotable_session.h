#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/db/font_finder.h"
#include "platform/script/scripted_dialog_driver.h"
#include "platform/ui/dialog.h"
#include "tests/marvo/ui/plan_session.h"

// What the dialog showed when the user was asked for an action.
struct DialogLook {
    bool shown = false;
    std::map<int, ControlState> controls;

    const ControlState& operator[](int id) const { return controls.at(id); }
};

// Plays the script and keeps every look of the dialog.
class LookingDriver : public ScriptedDialogDriver {
public:
    using ScriptedDialogDriver::ScriptedDialogDriver;

    DialogAction NextAction(const CDialog& dialog) override
    {
        DialogLook look{dialog.IsWindowVisible(), {}};
        for (const ControlState* control : dialog.Controls())
            look.controls.emplace(control->layout.id, *control);
        looks.push_back(std::move(look));
        caption = dialog.GetWindowText();
        return ScriptedDialogDriver::NextAction(dialog);
    }

    std::vector<DialogLook> looks;
    std::string caption;
};

// The information table dialog played from a script in a new drawing, texts measured in the
// shipped font.
class InfoTableSession : public PlanSession<LookingDriver> {
public:
    explicit InfoTableSession(const std::string& script) : PlanSession(script)
    {
        SetFontSearchPath({MARVO_SOURCE_DIR "/install/fonts"});
    }

    // The anonymous blocks of the drawing.
    std::vector<std::string> AnonymousBlocks() const
    {
        std::vector<std::string> found;
        for (const std::string& name : BlockNames())
            if (name.starts_with('*') && name != "*Model_Space" &&
                !name.starts_with("*Paper_Space"))
                found.push_back(name);
        return found;
    }
};
