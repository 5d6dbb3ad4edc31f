/*
 * Runs the example script through the built plug-ins and compares the resulting drawing with what
 * each language build should produce. Both builds get the same script, so the differences lie only
 * in the description block's name, its tags and its texts. The installed registry is set up before
 * the first run and stays in place for both. Each build then gets a new database, which is read
 * back through model space once the script has completed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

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
    const char* descriptionBlock;
    std::map<std::string, std::string> attributes;
};

std::string ExampleScript()
{
    std::ifstream file(MARVO_SOURCE_DIR "/examples/arrow.txt");
    std::stringstream text;
    // A file that cannot be opened yields an empty script without an error here; the failure only
    // shows in the assertions made after the run.
    text << file.rdbuf();
    return text.str();
}

std::string BlockNameOf(const ZcDbBlockReference& reference)
{
    const ZcDbObjectPointer<ZcDbBlockTableRecord> block(reference.blockTableRecord(), ZcDb::kForRead);
    return block->getName();
}

// The example as the host runs it, in the built plug-ins: each build finds its own description
// block and fills it under its own tags.
TEST(ArrowExample, InsertsTheShortDesignedArrowWithItsDescriptionInBothBuilds)
{
    const TestRegistry registry = TestRegistry::Installed(MARVO_SOURCE_DIR "/install");
    const BuildCase kBuilds[] = {
        {MARVO_PLUGIN_EN, "P_Description_Horizontal",
         {{"Symbol", "P-8A"}, {"Length", "Short"}, {"Area", "1.21"}, {"Destination", "Desi."},
          {"Area_of_rm", ""}}},
        {MARVO_PLUGIN_PL, "P_Opis_Poziome",
         {{"Symbol", "P-8A"}, {"Długość", "Krótka"}, {"Powierzchnia", "1.21"}, {"Stan", "Proj."},
          {"Powierzchnia_na_mb", ""}}},
    };
    for (const BuildCase& build : kBuilds) {
        // With a new database per build, the count of three entities below is not affected by the
        // previous run.
        ZcDbDatabase drawing;
        const ScriptRun run = RunScript(drawing, ExampleScript(), {.plugins = {build.plugin}});
        ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;

        const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(), ZcDb::kForRead);
        const std::vector<ZcDbObjectId> drawn = modelSpace->entityIds();
        ASSERT_EQ(drawn.size(), 3u) << build.plugin;
        const ZcDbObjectPointer<ZcDbBlockReference> arrow(drawn[0], ZcDb::kForRead);
        // The short variant of P-8A is the _K block, which agrees with the area 1.21 expected in
        // the attributes.
        EXPECT_EQ(BlockNameOf(*arrow.object()), "P-8A_K");
        EXPECT_EQ(arrow->position(), ZcGePoint3d(20, -1.75, 0));
        const ZcDbObjectPointer<ZcDbBlockReference> description(drawn[2], ZcDb::kForRead);
        EXPECT_EQ(BlockNameOf(*description.object()), build.descriptionBlock);
        std::map<std::string, std::string> attributes;
        for (const ZcDbObjectId id : description->attributeIds()) {
            const ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForRead);
            // Keying by tag makes the comparison independent of the order in which the attributes
            // are stored.
            attributes[attribute->tag()] = attribute->textString();
        }
        // Whole maps are compared, so an extra or missing tag fails as well as a wrong text; the
        // tag with an empty value must be present too.
        EXPECT_EQ(attributes, build.attributes) << build.plugin;
    }
}

}  // namespace
