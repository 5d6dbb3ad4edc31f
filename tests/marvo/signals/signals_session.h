#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/script/scripted_dialog_driver.h"
#include "platform/ui/dialog.h"
#include "platform/ui/image_list.h"
#include "tests/marvo/ui/plan_session.h"

// What the signal heads dialog showed when the user was asked for an action. The image list is
// kept by value: the dialog's own is gone once it closes.
struct SignalsLook {
    bool shown = false;
    std::string caption, insertText, closeText;
    ControlState heads{ControlTemplate{}};
    ControlState destinations{ControlTemplate{}};
    std::vector<int> iconIds;  // of the list's normal image list, in image order
    COLORREF imageBackground = CLR_NONE;
    unsigned imageFlags = 0;
    int imageSize = 0;
};

// Plays the script and keeps every look of the dialog.
class SignalsDriver : public ScriptedDialogDriver {
public:
    using ScriptedDialogDriver::ScriptedDialogDriver;

    DialogAction NextAction(const CDialog& dialog) override
    {
        SignalsLook look;
        look.shown = dialog.IsWindowVisible();
        look.caption = dialog.GetWindowText();
        look.insertText = dialog.FindControl(1)->text;
        look.closeText = dialog.FindControl(2)->text;
        look.heads = *dialog.FindControl(8046);
        look.destinations = *dialog.FindControl(8043);
        if (const CImageList* images = look.heads.normalImages) {
            for (int index = 0; index < images->GetImageCount(); ++index)
                look.iconIds.push_back(images->IconId(index));
            look.imageBackground = images->GetBkColor();
            look.imageFlags = images->Flags();
            look.imageSize = images->Width();
        }
        looks.push_back(std::move(look));
        return ScriptedDialogDriver::NextAction(dialog);
    }

    std::vector<SignalsLook> looks;
};

// The signal heads dialog played from a script, with the source tree's installation folder.
class SignalsSession : public PlanSession<SignalsDriver> {
public:
    using PlanSession<SignalsDriver>::PlanSession;

    // The live entities of model space, in the order they were added.
    std::vector<ZcDbObjectId> Drawn() const { return ModelSpaceOf<ZcDbEntity>(); }
};

// An installation folder of the test's own in the temporary folder: the description templates
// and the signal heads of the source tree, less the files the test leaves out. Named by the
// registry while it lives, over the session's: create it after the session.
class OwnInstallation {
public:
    explicit OwnInstallation(const std::vector<std::string>& leftOut)
        : folder_(std::filesystem::temp_directory_path() /
                  ("marvo-signals-" + std::to_string(::getpid()))),
          registry_(TestRegistry::Installed(Fill(folder_, leftOut)))
    {
    }
    ~OwnInstallation() { std::filesystem::remove_all(folder_); }
    OwnInstallation(const OwnInstallation&) = delete;
    OwnInstallation& operator=(const OwnInstallation&) = delete;

    std::string Path(const std::string& file) const { return (folder_ / file).string(); }

private:
    static std::string Fill(const std::filesystem::path& folder,
                            const std::vector<std::string>& leftOut)
    {
        const std::filesystem::path source = MARVO_SOURCE_DIR "/install";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Wzory");
        std::filesystem::copy(source / "Templates", folder / "Templates");
        std::filesystem::copy(source / "Wzory" / "Swiatla", folder / "Wzory" / "Swiatla");
        for (const std::string& file : leftOut)
            std::filesystem::remove(folder / file);
        return folder.string();
    }

    std::filesystem::path folder_;
    TestRegistry registry_;
};
