/*
 * Loads the built plugin libraries and checks what a load leaves behind: the command, the text
 * style, the string resources and the dialog templates. A fixture sets its own empty database as
 * the working one before a plugin is loaded, since loading writes to that drawing. The English and
 * Polish builds take turns in one process, so one must be unloaded before the texts of the next
 * can be looked up. One test goes round the module loader and calls the entry point itself.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "platform/db/database.h"
#include "platform/db/object_pointer.h"
#include "platform/db/text_style_table.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/host_application_services.h"
#include "platform/sys/plugin_module.h"
#include "platform/sys/resources.h"

namespace {

class PluginTest : public testing::Test {
protected:
    PluginTest() { zcdbHostApplicationServices()->setWorkingDatabase(&database); }
    // This body runs before the member database is destroyed, so the host services are not left
    // pointing at a dead drawing.
    ~PluginTest() override { zcdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    static std::unique_ptr<PluginModule> Load(const char* file)
    {
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value; a failed load is recorded and gives null.
        Expected<std::unique_ptr<PluginModule>> loaded = PluginModule::Load(file);
        EXPECT_TRUE(loaded.ok()) << loaded.error();
        return loaded.ok() ? std::move(*loaded) : nullptr;
    }

    ZcDbDatabase database;
};

TEST_F(PluginTest, RegistersItsCommandsInGroupMarvoUntilUnloaded)
{
    // The second round shows that unloading leaves the registry fit for the same command to be
    // registered again.
    for (int load = 0; load < 2; ++load) {
        auto plugin = Load(MARVO_PLUGIN_EN);
        const ZcEdCommand* command = zcedRegCmds()->lookupCmd("M_Koszowa");
        ASSERT_NE(command, nullptr) << "load " << load;
        EXPECT_EQ(command->groupName, "Marvo");
        EXPECT_EQ(command->globalName, "M_Koszowa");
        EXPECT_EQ(command->localName, "M_Koszowa");
        EXPECT_EQ(command->flags, 1);
        plugin.reset();
        EXPECT_EQ(zcedRegCmds()->lookupCmd("M_Koszowa"), nullptr);
    }
}

TEST_F(PluginTest, EnsuresTheTextStyleAtLoad)
{
    auto plugin = Load(MARVO_PLUGIN_EN);
    ZcDbObjectPointer<ZcDbTextStyleTable> styles(database.textStyleTableId(), ZcDb::kForRead);
    EXPECT_TRUE(styles->has("Sevrat"));
}

TEST_F(PluginTest, OtherMessagesSucceedAndDoNothing)
{
    // A bare dlopen sends no load message, so the entry point receives just the codes below and
    // the command must still be unknown afterwards.
    void* library = dlopen(MARVO_PLUGIN_EN, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto entry = reinterpret_cast<ZcRxEntryPointFunction>(dlsym(library, "zcrxEntryPoint"));
    ASSERT_NE(entry, nullptr);
    for (const int message : {0, 3, 4, 13, 99})
        EXPECT_EQ(entry(static_cast<ZcRx::AppMsgCode>(message), library), ZcRx::kRetOK);
    EXPECT_EQ(zcedRegCmds()->lookupCmd("M_Koszowa"), nullptr);
    dlclose(library);
}

struct TextCase {
    int id;
    const char* english;
    const char* polish;
};

// A few ids of each kind; "" where a build has no text for the id.
const TextCase kTexts[] = {
    {8001, "Cancel", "Anuluj"},
    {8019, "\nPick next point", "\nPick next point"},
    {8070, "\nSelect road axis", "\nWskaż oś drogi"},
    {8095, "\nSelect object", "\n Wskaż objekt"},
    {8102, "\nWrite middle radius of basket curve", "\nPodaj środkowy promień krzywej koszowej"},
    {8124, "\nIs line direction consistent with road axis",
     "\nCzy kierunek linii jest zgodny z osią drogi"},
    {8127, "Warning guide line", ""},
    {8138, "\nThe roundabout radius R leaves no room for the inlet of width Sw: nothing drawn.",
     "\nPromień ronda R nie pozostawia miejsca na wlot o szerokości Sw: nic nie narysowano."},
    {8013, "", ""},
};

TEST_F(PluginTest, EachBuildLoadsItsOwnTexts)
{
    // The plugin lives for one pass of the loop and is unloaded at its end, so each build answers
    // alone. After both passes, even 8001, which both builds have, must give an empty text.
    for (const bool polish : {false, true}) {
        auto plugin = Load(polish ? MARVO_PLUGIN_PL : MARVO_PLUGIN_EN);
        for (const TextCase& text : kTexts)
            EXPECT_EQ(LoadResourceString(text.id), polish ? text.polish : text.english)
                << text.id << (polish ? " pl" : " en");
    }
    EXPECT_EQ(LoadResourceString(8001), "");
}

// Null stands for a missing dialog as well as a missing control. The result points into the
// template's own list, so it must not outlive the template.
const ControlTemplate* FindControl(int dialogId, int controlId)
{
    const DialogTemplate* dialog = FindDialogTemplate(dialogId);
    if (dialog == nullptr)
        return nullptr;
    for (const ControlTemplate& control : dialog->controls) {
        if (control.id == controlId)
            return &control;
    }
    return nullptr;
}

TEST_F(PluginTest, DialogTemplatesDifferOnlyWhereTheLanguageNeedsIt)
{
    struct Expected {
        const char* asSignText;
        int textColorButtonY, textColorButtonHeight;
    };
    // The button's y and height differ, but their sum does not: 17 + 14 and 21 + 10 are both 31.
    const std::pair<const char*, Expected> builds[] = {
        {MARVO_PLUGIN_EN, {"Insert as sign", 17, 14}},
        {MARVO_PLUGIN_PL, {"Wstaw jako znak", 21, 10}},
    };
    for (const auto& [file, expected] : builds) {
        auto plugin = Load(file);
        for (const int id : {8000, 8019, 8027, 8039, 8040, 8048})
            EXPECT_NE(FindDialogTemplate(id), nullptr) << id;
        const ControlTemplate* asSign = FindControl(8039, 8040);
        ASSERT_NE(asSign, nullptr);
        EXPECT_EQ(asSign->text, expected.asSignText);
        const ControlTemplate* button = FindControl(8000, 8012);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->y, expected.textColorButtonY);
        EXPECT_EQ(button->height, expected.textColorButtonHeight);
        EXPECT_EQ(FindControl(8048, 8081)->y, 219);
    }
}

}  // namespace
