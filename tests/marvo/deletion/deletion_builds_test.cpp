/*
 * Runs the deletion command from each plugin build in a script session and checks that it knows
 * the description block of that build and writes its own word into it. The drawing is prepared
 * directly, handed to the script runner and then inspected again. The working database is set only
 * around the direct steps and is cleared before the run and before the drawing goes out of scope.
 */
#include <gtest/gtest.h>

#include "platform/db/database.h"
#include "platform/ed/host_application_services.h"
#include "platform/script/script_runner.h"
#include "tests/marvo/deletion/deletion_session.h"

namespace {

struct BuildCase {
    const char* plugin;
    const char* description;  // the build's own block name
    const char* tag;          // and destination tag
    const char* deleted;
};

TEST(DeletionBuilds, EachBuildMarksTheDescriptionInItsOwnWords)
{
    const BuildCase kBuilds[] = {
        {MARVO_PLUGIN_EN, "P_Description_Vertical", "Destination", "Deleted"},
        {MARVO_PLUGIN_PL, "P_Opis_Pionowe", "Stan", "Usuwany"},
    };
    for (const BuildCase& build : kBuilds) {
        ZcDbDatabase drawing;
        ZcDbObjectId post, description;
        {
            // The plan helpers are given no database, so the drawing has to be the working one
            // while they define and insert blocks.
            zcdbHostApplicationServices()->setWorkingDatabase(&drawing);
            plan::DefineRectangleBlock("Slupek1", {-5, -5}, {5, 5});
            plan::DefineDescriptionBlock(build.description, {{build.tag, "Istn"}});
            post = plan::Insert("Slupek1", {10, 10, 0});
            description = plan::Insert(build.description, {30, 10, 0});
            zcdbHostApplicationServices()->setWorkingDatabase(nullptr);
        }
        const ScriptRun run =
            RunScript(drawing, "M_Likwidacja\nselect all\nenter\n", {.plugins = {build.plugin}});
        // Leaving here is harmless to the next test: the working database is already cleared and
        // does not point at the dying drawing.
        ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;

        zcdbHostApplicationServices()->setWorkingDatabase(&drawing);
        // The whole map is compared, so the text must change from "Istn" under the same tag and no
        // other attribute may appear.
        EXPECT_EQ(plan::AttributeTexts(description),
                  (std::map<std::string, std::string>{{build.tag, build.deleted}}))
            << build.plugin;
        EXPECT_EQ(plan::LayerOf(post), "0");
        const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(),
                                                                 ZcDb::kForRead);
        // Two diagonals make one cross, that of the post. The description is marked by its text
        // and gets none.
        EXPECT_EQ(plan::DiagonalsAmong(modelSpace->entityIds()).size(), 2u) << build.plugin;
        zcdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
}

}  // namespace
