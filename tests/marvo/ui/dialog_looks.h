#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/host_application_services.h"
#include "platform/script/scripted_dialog_driver.h"
#include "platform/sys/plugin_module.h"
#include "platform/ui/control_state.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_driver.h"
#include "platform/ui/image_list.h"

// What a dialog showed at one moment: whether it was shown, its caption and every control.
struct DialogLook {
    bool shown = false;
    std::string caption;
    std::map<int, ControlState> controls;  // their image lists only while the dialog runs
    std::map<int, int> normalImageCounts;   // of the lists that have large icons

    const ControlState& operator[](int id) const { return controls.at(id); }
};

inline DialogLook LookOf(const CDialog& dialog)
{
    DialogLook look{dialog.IsWindowVisible(), dialog.GetWindowText(), {}, {}};
    for (const ControlState* control : dialog.Controls()) {
        look.controls.emplace(control->layout.id, *control);
        if (control->normalImages)
            look.normalImageCounts[control->layout.id] = control->normalImages->GetImageCount();
    }
    return look;
}

// Plays a script into the dialog and keeps its look every time the user is asked to act.
class LookingDriver : public ScriptedDialogDriver {
public:
    using ScriptedDialogDriver::ScriptedDialogDriver;

    DialogAction NextAction(const CDialog& dialog) override
    {
        looks.push_back(LookOf(dialog));
        return ScriptedDialogDriver::NextAction(dialog);
    }

    std::vector<DialogLook> looks;
};

// Keeps the look of the dialog as it opens, then closes it.
class OpeningLookDriver : public DialogDriver {
public:
    DialogAction NextAction(const CDialog& dialog) override
    {
        if (!look)
            look = LookOf(dialog);
        return DialogAction::Click(2);
    }
    void ActionRefused(const CDialog&, const DialogAction&, const std::string& reason) override
    {
        ADD_FAILURE() << reason;
    }
    int AnswerMessageBox(const std::string&, const std::string&, unsigned) override { return IDOK; }
    std::optional<COLORREF> ChooseColor(COLORREF) override { return std::nullopt; }

    std::optional<DialogLook> look;
};

// The look of the command's dialog as it opens, in a new drawing, with the built plug-in of one
// language loaded as the host loads it.
inline DialogLook OpeningLookOf(const char* plugin, const char* command)
{
    ZcDbDatabase database;
    zcdbHostApplicationServices()->setWorkingDatabase(&database);
    OpeningLookDriver driver;
    SetDialogDriver(&driver);
    {
        const Expected<std::unique_ptr<PluginModule>> loaded = PluginModule::Load(plugin);
        EXPECT_TRUE(loaded.ok()) << loaded.error();
        if (loaded.ok())
            zcedRegCmds()->lookupCmd(command)->function();
    }
    SetDialogDriver(nullptr);
    zcdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_TRUE(driver.look) << command << " opened no dialog";
    return driver.look.value_or(DialogLook{});
}
