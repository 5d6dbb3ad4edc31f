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
#include "tests/marvo/settings/registry_file.h"

namespace {

struct BuildCase {
    const char* plugin;
    std::map<std::string, std::string> attributes;  // of the description, by tag
};

// A Huge E-5 board to the right, designed, placed as a sign with its description.
constexpr const char* kScript =
    "E5\n"
    "dialog text 8037 Gdynia\ndialog select 8038 0\ndialog select 8041 0\n"
    "dialog select 8043 1\ndialog check 8040 on\ndialog check 8042 on\ndialog click 1\n"
    "0,0\n10,0\n5,-3\n5,-10\n12,-10\nenter\n"
    "dialog click 2\n";

TEST(BoardBuilds, EachBuildDescribesTheBoardUnderItsOwnTagsAndTexts)
{
    const TestRegistry registry = TestRegistry::Installed(MARVO_SOURCE_DIR "/install");
    const BuildCase kBuilds[] = {
        {MARVO_PLUGIN_EN,
         {{"Symbol", "E-5"}, {"Destination", "Desi"}, {"Size", "W"},
          {"Irradiation", "I Generation"}, {"Additional", "Gdynia"}}},
        {MARVO_PLUGIN_PL,
         {{"Symbol", "E-5"}, {"Stan", "Proj"}, {"Wielkość", "W"},
          {"Odblaskowość", "I Generacja"}, {"Dodatkowe", "Gdynia"}}},
    };
    for (const BuildCase& build : kBuilds) {
        ZcDbDatabase drawing;
        const ScriptRun run = RunScript(drawing, kScript, {.plugins = {build.plugin}});
        ASSERT_TRUE(run.completed) << run.error << "\n" << run.transcript;

        const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(),
                                                                 ZcDb::kForRead);
        const std::vector<ZcDbObjectId> drawn = modelSpace->entityIds();
        ASSERT_EQ(drawn.size(), 4u) << build.plugin;
        const ZcDbObjectPointer<ZcDbBlockReference> description(drawn[3], ZcDb::kForRead);
        ASSERT_TRUE(description);
        std::map<std::string, std::string> attributes;
        for (const ZcDbObjectId id : description->attributeIds()) {
            const ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForRead);
            if (build.attributes.count(attribute->tag()))
                attributes[attribute->tag()] = attribute->textString();
        }
        EXPECT_EQ(attributes, build.attributes) << build.plugin;
    }
}

}  // namespace
