#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/host_application_services.h"
#include "platform/script/script_runner.h"
#include "platform/sys/plugin_module.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_driver.h"
#include "platform/ui/image_list.h"
#include "tests/marvo/settings/registry_file.h"

namespace {

// Keeps the texts and the icons of the dialog as it opens, then closes it.
class OpeningLook : public DialogDriver {
public:
    DialogAction NextAction(const CDialog& dialog) override
    {
        caption = dialog.GetWindowText();
        insertText = dialog.FindControl(1)->text;
        closeText = dialog.FindControl(2)->text;
        destinations = dialog.FindControl(8043)->items;
        if (const CImageList* images = dialog.FindControl(8046)->normalImages)
            icons = images->GetImageCount();
        return DialogAction::Click(2);
    }
    void ActionRefused(const CDialog&, const DialogAction&, const std::string& reason) override
    {
        ADD_FAILURE() << reason;
    }
    int AnswerMessageBox(const std::string&, const std::string&, unsigned) override { return IDOK; }
    std::optional<COLORREF> ChooseColor(COLORREF) override { return std::nullopt; }

    std::string caption, insertText, closeText;
    std::vector<std::string> destinations;
    int icons = 0;
};

struct OpeningCase {
    const char* plugin;
    const char* insert;
    const char* close;
    std::vector<std::string> destinations;
};

TEST(SignalsBuilds, TheDialogSpeaksTheBuildsLanguageAndFindsEveryIcon)
{
    const OpeningCase kBuilds[] = {
        {MARVO_PLUGIN_EN, "Insert", "Close", {"Existing", "Designed", "Templorary", "Deleted"}},
        {MARVO_PLUGIN_PL, "Wstaw", "Zamknij",
         {"Istniejący", "Projektowany", "Tymczasowy", "Usuwany"}},
    };
    for (const OpeningCase& build : kBuilds) {
        ZcDbDatabase database;
        zcdbHostApplicationServices()->setWorkingDatabase(&database);
        OpeningLook look;
        SetDialogDriver(&look);
        {
            PluginModule::LoadResult loaded = PluginModule::Load(build.plugin);
            ASSERT_NE(loaded.module, nullptr) << loaded.error;
            zcedRegCmds()->lookupCmd("M_Swiatla")->function();
        }
        SetDialogDriver(nullptr);
        zcdbHostApplicationServices()->setWorkingDatabase(nullptr);
        // The caption keeps its English text in both builds.
        EXPECT_EQ(look.caption, "Signs");
        EXPECT_EQ(look.insertText, build.insert);
        EXPECT_EQ(look.closeText, build.close);
        EXPECT_EQ(look.destinations, build.destinations);
        EXPECT_EQ(look.icons, 30);
    }
}

struct BuildCase {
    const char* plugin;
    const char* descriptionBlock;
};

// s_c5 at the origin facing +x, its description line to (6, 3).
constexpr const char* kScript =
    "M_Swiatla\n"
    "dialog select 8046 6\ndialog click 1\n0,0\n10,0\n2,3\n6,3\nenter\n"
    "dialog click 2\n";

TEST(SignalsBuilds, EachBuildDescribesTheHeadWithItsOwnDescriptionBlock)
{
    const TestRegistry registry = TestRegistry::Installed(MARVO_SOURCE_DIR "/install");
    const BuildCase kBuilds[] = {
        {MARVO_PLUGIN_EN, "P_Description_Light"},
        {MARVO_PLUGIN_PL, "P_Opis_Sygnalizator"},
    };
    for (const BuildCase& build : kBuilds) {
        ZcDbDatabase drawing;
        const ScriptRun run = RunScript(drawing, kScript, {.plugins = {build.plugin}});
        ASSERT_TRUE(run.completed) << run.error << "\n" << run.transcript;

        const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(),
                                                                 ZcDb::kForRead);
        const std::vector<ZcDbObjectId> drawn = modelSpace->entityIds();
        ASSERT_EQ(drawn.size(), 3u) << build.plugin;
        std::vector<std::string> blocks;
        std::map<std::string, std::string> attributes;
        for (const ZcDbObjectId id : {drawn[0], drawn[2]}) {
            const ZcDbObjectPointer<ZcDbBlockReference> reference(id, ZcDb::kForRead);
            ASSERT_TRUE(reference);
            const ZcDbObjectPointer<ZcDbBlockTableRecord> block(reference->blockTableRecord(),
                                                                ZcDb::kForRead);
            blocks.push_back(block->getName());
            for (const ZcDbObjectId attributeId : reference->attributeIds()) {
                const ZcDbObjectPointer<ZcDbAttribute> attribute(attributeId, ZcDb::kForRead);
                attributes[attribute->tag()] = attribute->textString();
            }
        }
        EXPECT_EQ(blocks, (std::vector<std::string>{"s_c5", build.descriptionBlock}));
        EXPECT_EQ(attributes.at("Sygnalizator"), "s_c5") << build.plugin;
    }
}

}  // namespace
