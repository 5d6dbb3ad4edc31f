/*
 * Plays the information table command in the English and the Polish build and checks the words the
 * user sees. One test reads the labels of the dialog as it opens; the other runs a whole script,
 * from a refused text size to the placed table. Both walk the same table of builds, so another
 * language needs only another entry there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/object_pointer.h"
#include "platform/script/script_runner.h"
#include "tests/marvo/ui/dialog_looks.h"

namespace {

// The order must match the labels in BuildCase, since the two lists are compared place by place:
// id 2 goes with Cancel, -1 with the width label.
constexpr int kLabelIds[] = {2, -1, 8017, 8020, 8021, 8022};

struct BuildCase {
    const char* plugin;
    std::vector<std::string> labels;  // Cancel, width, height, table colour, text colour, size
    const char* message;              // a size that is no height
};

const BuildCase kBuilds[] = {
    {MARVO_PLUGIN_EN,
     {"Cancel", "Width", "Height", "Table color", "Text color", "Text size"},
     "\nMARVO: Text height must be numeric value"},
    {MARVO_PLUGIN_PL,
     {"Anuluj", "Szerokość", "Wysokość", "Kolor tablicy", "Kolor tekstu", "Rozmiar tekstu"},
     "\nMARVO: Wysokość tekstu musi być wartością liczbową"},
};

TEST(InfoTableBuilds, TheDialogSpeaksTheBuildsLanguage)
{
    for (const BuildCase& build : kBuilds) {
        const DialogLook look = OpeningLookOf(build.plugin, "M_InfoTab");
        ASSERT_FALSE(look.controls.empty());
        std::vector<std::string> labels;
        for (const int id : kLabelIds)
            labels.push_back(look[id].text);
        EXPECT_EQ(labels, build.labels) << build.plugin;
    }
}

// A size in letters is refused in the build's words; corrected, the table goes in.
TEST(InfoTableBuilds, EachBuildRefusesALetterSizeAndPlacesTheCorrectedTable)
{
    // The first click on button 1 meets the size "abc" and is refused with the dialog still open,
    // so the script can enter 132 and click again. The final 5,5 answers the prompt for the
    // insertion point.
    constexpr const char* kScript =
        "M_InfoTab\n"
        "dialog text 8008 Parking\ndialog text 8005 abc\ndialog click 1\n"
        "dialog text 8005 132\ndialog click 1\n5,5\n";
    for (const BuildCase& build : kBuilds) {
        // A new drawing for each build keeps the count below at one.
        ZcDbDatabase drawing;
        const ScriptRun run = RunScript(drawing, kScript, {.plugins = {build.plugin}});
        ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
        EXPECT_NE(run.transcript.find(build.message), std::string::npos) << run.transcript;
        const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(),
                                                                 ZcDb::kForRead);
        const std::vector<ZcDbObjectId> drawn = modelSpace->entityIds();
        // Exactly one entity shows that the refused attempt drew nothing.
        ASSERT_EQ(drawn.size(), 1u) << build.plugin;
        const ZcDbObjectPointer<ZcDbBlockReference> table(drawn[0], ZcDb::kForRead);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->position(), ZcGePoint3d(5, 5, 0));
    }
}

}  // namespace
