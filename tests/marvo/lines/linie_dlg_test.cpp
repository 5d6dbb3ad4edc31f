#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/host_application_services.h"
#include "platform/sys/plugin_module.h"
#include "platform/ui/control_state.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_driver.h"
#include "platform/ui/image_list.h"

namespace {

// Keeps what the lines dialog shows when it opens, then closes it.
class OpeningLook : public DialogDriver {
public:
    DialogAction NextAction(const CDialog& dialog) override
    {
        caption = dialog.GetWindowText();
        list = *dialog.FindControl(8024);
        destinations = *dialog.FindControl(8031);
        draw = dialog.FindControl(8023)->text;
        close = dialog.FindControl(2)->text;
        return DialogAction::Click(2);
    }
    void ActionRefused(const CDialog&, const DialogAction&, const std::string& reason) override
    {
        ADD_FAILURE() << reason;
    }
    int AnswerMessageBox(const std::string&, const std::string&, unsigned) override { return IDOK; }
    std::optional<COLORREF> ChooseColor(COLORREF) override { return std::nullopt; }

    std::string caption, draw, close;
    std::optional<ControlState> list, destinations;
};

struct Build {
    const char* plugin;
    const char* caption;
    const char* draw;
    const char* close;
    const char* symbolHeading;
    const char* descriptionHeading;
    const char* row12;
    const char* firstDestination;
};

const Build kBuilds[] = {
    {MARVO_PLUGIN_EN, "Axis", "Draw", "Close", "Symbol", "Description", "Warning line", "Existing"},
    {MARVO_PLUGIN_PL, "Osie", "Rysuj", "Zamknij", "Symbol", "Opis",
     "Linia warunkowego zatrzmania złożona z trójkątów", "Istniejący"},
};

TEST(Linie_dlg, OpensWithTheCatalogueInListOrderInEachBuild)
{
    for (const Build& build : kBuilds) {
        ZcDbDatabase database;
        zcdbHostApplicationServices()->setWorkingDatabase(&database);
        OpeningLook look;
        SetDialogDriver(&look);
        {
            PluginModule::LoadResult loaded = PluginModule::Load(build.plugin);
            ASSERT_NE(loaded.module, nullptr) << loaded.error;
            zcedRegCmds()->lookupCmd("M_Linie")->function();
        }
        SetDialogDriver(nullptr);
        zcdbHostApplicationServices()->setWorkingDatabase(nullptr);

        EXPECT_EQ(look.caption, build.caption);
        EXPECT_EQ(look.draw, build.draw);
        EXPECT_EQ(look.close, build.close);
        ASSERT_TRUE(look.list);
        ASSERT_EQ(look.list->columns.size(), 2u);
        EXPECT_EQ(look.list->columns[0].heading, build.symbolHeading);
        EXPECT_EQ(look.list->columns[0].width, 80);
        EXPECT_EQ(look.list->columns[1].heading, build.descriptionHeading);
        EXPECT_EQ(look.list->columns[1].width, 250);
        ASSERT_EQ(look.list->rows.size(), 22u);
        EXPECT_EQ(look.list->rows.front().texts[0], "P-1A");
        EXPECT_EQ(look.list->rows.back().texts[0], "P-25");
        EXPECT_EQ(look.list->rows[12].texts[0], "P-6a");
        EXPECT_EQ(look.list->rows[12].texts[1], build.row12);
        for (int row = 0; row < 22; ++row) {
            EXPECT_EQ(look.list->rows[row].image, row);
            EXPECT_EQ(look.list->rows[row].state, 0u) << "no row is highlighted";
        }
        EXPECT_EQ(look.list->selectionMark, 0);
        ASSERT_NE(look.list->smallImages, nullptr);
        ASSERT_TRUE(look.destinations);
        EXPECT_EQ(look.destinations->items.size(), 4u);
        EXPECT_EQ(look.destinations->selection, 0);
        EXPECT_EQ(look.destinations->items[0], build.firstDestination);
    }
}

}  // namespace
