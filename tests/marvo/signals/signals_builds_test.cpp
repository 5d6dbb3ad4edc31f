/*
 * Runs the English and the Polish build of the plug-in side by side and checks what differs
 * between them. The first test opens the dialog and compares its texts, destinations and icon
 * count. The second runs a whole insertion from a script in an empty drawing, then reads the block
 * names and attributes back from model space.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/object_pointer.h"
#include "platform/script/script_runner.h"
#include "platform/ui/image_list.h"
#include "tests/marvo/settings/registry_file.h"
#include "tests/marvo/ui/dialog_looks.h"

namespace {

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
        const DialogLook look = OpeningLookOf(build.plugin, "M_Swiatla");
        // Stops here if the dialog never opened, before controls are looked up by number.
        ASSERT_FALSE(look.controls.empty());
        // The caption keeps its English text in both builds.
        EXPECT_EQ(look.caption, "Signs");
        // Controls 1 and 2 are the buttons that the scripts press with "dialog click 1" and
        // "dialog click 2".
        EXPECT_EQ(look[1].text, build.insert);
        EXPECT_EQ(look[2].text, build.close);
        EXPECT_EQ(look[8043].items, build.destinations);
        // Control 8046 is the list of heads from which kScript selects row 6; it has one image for
        // each of 30 heads.
        EXPECT_EQ(look.normalImageCounts.at(8046), 30);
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
    // Both builds take their templates from the install folder of the source tree.
    const TestRegistry registry = TestRegistry::Installed(MARVO_SOURCE_DIR "/install");
    const BuildCase kBuilds[] = {
        {MARVO_PLUGIN_EN, "P_Description_Light"},
        {MARVO_PLUGIN_PL, "P_Opis_Sygnalizator"},
    };
    for (const BuildCase& build : kBuilds) {
        // A new drawing for each build keeps the blocks defined by the first from being found by
        // the second.
        ZcDbDatabase drawing;
        const ScriptRun run = RunScript(drawing, kScript, {.plugins = {build.plugin}});
        ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;

        const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(),
                                                                 ZcDb::kForRead);
        const std::vector<ZcDbObjectId> drawn = modelSpace->entityIds();
        // In drawing order these are the head, its description line and the description block.
        ASSERT_EQ(drawn.size(), 3u) << build.plugin;
        std::vector<std::string> blocks;
        std::map<std::string, std::string> attributes;
        // Skips drawn[1], the line, which is no block reference and would fail the assertion
        // below.
        for (const ZcDbObjectId id : {drawn[0], drawn[2]}) {
            const ZcDbObjectPointer<ZcDbBlockReference> reference(id, ZcDb::kForRead);
            ASSERT_TRUE(reference);
            const ZcDbObjectPointer<ZcDbBlockTableRecord> block(reference->blockTableRecord(),
                                                                ZcDb::kForRead);
            blocks.push_back(block->getName());
            for (const ZcDbObjectId attributeId : reference->attributeIds()) {
                const ZcDbObjectPointer<ZcDbAttribute> attribute(attributeId, ZcDb::kForRead);
                // Attributes of both references go into one map, keyed by tag.
                attributes[attribute->tag()] = attribute->textString();
            }
        }
        EXPECT_EQ(blocks, (std::vector<std::string>{"s_c5", build.descriptionBlock}));
        // The tag is the same in both builds, although the block that carries it is not.
        EXPECT_EQ(attributes.at("Sygnalizator"), "s_c5") << build.plugin;
    }
}

}  // namespace
