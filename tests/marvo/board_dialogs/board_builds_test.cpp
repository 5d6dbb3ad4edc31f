/*
 * Runs the English and the Polish plugin through the same steps and compares what each shows,
 * prints and draws with texts of its own language. Each test walks a table with one row per
 * plugin. The opening dialog is read through OpeningLookOf; the other two tests hand a script to
 * RunScript with a new drawing and then open that drawing's model space to see what the run left
 * there. Scripts name controls by id and list items by index, so one script serves both languages.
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
#include "tests/marvo/settings/registry_file.h"
#include "tests/marvo/ui/dialog_looks.h"

namespace {

// What one build's dialog must show on opening. The order inside texts and lists is the order in
// which the test reads the controls, so a new entry needs its control id added at the same
// position there.
struct OpeningCase {
    const char* plugin;
    std::vector<std::string> texts;  // Close, "Insert as roadsign", "Add description"
    std::vector<std::vector<std::string>> lists;  // side, size, generation, destination
};

TEST(BoardBuilds, TheDialogSpeaksTheBuildsLanguage)
{
    const OpeningCase kBuilds[] = {
        {MARVO_PLUGIN_EN,
         {"Close", "Insert as roadsign", "Add description"},
         {{"Right", "Left"},
          {"Huge", "Large", "Medium", "Small"},
          {"I Generation", "II Generation", "III Generation"},
          {"Existing", "Designed", "Templorary", "Deleted"}}},
        {MARVO_PLUGIN_PL,
         {"Zamknij", "Wstaw jako znak", "Dodaj opis"},
         {{"W prawo", "W lewo"},
          {"Wielkie", "Duże", "Średnie", "Małe"},
          {"I Generacja", "II Generacja", "III Generacja"},
          {"Istniejący", "Projektowany", "Tymczasowy", "Usuwany"}}},
    };
    for (const OpeningCase& build : kBuilds) {
        const DialogLook look = OpeningLookOf(build.plugin, "E4");
        // Stops here if no dialog was recorded, before controls are looked up by id.
        ASSERT_FALSE(look.controls.empty());
        // The caption is the same in both builds, so it is not part of the table.
        EXPECT_EQ(look.caption, "E-4");
        std::vector<std::string> texts;
        // Ids in the order of OpeningCase::texts: the Close button, then the two check boxes.
        for (const int id : {2, 8040, 8042})
            texts.push_back(look[id].text);
        EXPECT_EQ(texts, build.texts);
        // The ids follow the order of OpeningCase::lists, not their numeric order: generation
        // (8044) is read before destination (8043).
        EXPECT_EQ((std::vector<std::vector<std::string>>{look[8038].items, look[8041].items,
                                                         look[8044].items, look[8043].items}),
                  build.lists);
    }
}

struct NoDirectionCase {
    const char* plugin;
    const char* line;
};

// A leader ended at its first point gives the board no direction: the sign is taken back whole
// and the build's own line says why.
TEST(BoardBuilds, ALeaderWithoutDirectionLeavesNothingAndEachBuildSaysWhy)
{
    // A named object, so that it lives through both runs; a temporary would be gone at the end of
    // this statement.
    const TestRegistry registry = TestRegistry::Installed(MARVO_SOURCE_DIR "/install");
    const NoDirectionCase kBuilds[] = {
        {MARVO_PLUGIN_EN, "\nThe leader needs a last segment of some length to give the board "
                          "its direction: the sign is not placed.\n"},
        {MARVO_PLUGIN_PL, "\nLinia odniesienia musi kończyć się odcinkiem o niezerowej długości, "
                          "który wyznacza kierunek tablicy: znaku nie wstawiono.\n"},
    };
    for (const NoDirectionCase& build : kBuilds) {
        // A new drawing per build, so that entities left by one run cannot be counted against the
        // other.
        ZcDbDatabase drawing;
        // After OK (click 1) come two points, then 5,-3 as the leader's first point. Enter ends
        // the leader right there, so it has no segment to take a direction from. The closing click
        // 2 shows that the dialog came back and still takes actions.
        const ScriptRun run = RunScript(drawing,
                                        "E17a\ndialog text 8037 Łeba\ndialog check 8040 on\n"
                                        "dialog click 1\n0,0\n10,0\n5,-3\nenter\ndialog click 2\n",
                                        {.plugins = {build.plugin}});
        ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
        EXPECT_NE(run.transcript.find(build.line), std::string::npos) << run.transcript;
        const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(),
                                                                 ZcDb::kForRead);
        // Model space can still list the ids of erased entities, so the test does not ask for an
        // empty list. It asks that none of the ids opens for reading; an erased entity gives a
        // null pointer here.
        for (const ZcDbObjectId id : modelSpace->entityIds())
            EXPECT_FALSE(ZcDbObjectPointer<ZcDbEntity>(id, ZcDb::kForRead)) << build.plugin;
    }
}

// The tags are translated as well as the texts, so each build has its own set of keys.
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

// Item 1 of the destination list is "Designed" or "Projektowany", and the description carries its
// first four characters: "Desi" or "Proj". The size is the letter W for Huge in both builds, and
// the typed place name goes into the last attribute unchanged.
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
        ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;

        const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(),
                                                                 ZcDb::kForRead);
        const std::vector<ZcDbObjectId> drawn = modelSpace->entityIds();
        // Post, leader, board and description, in the order they were drawn. The count must hold
        // before index 3 is used.
        ASSERT_EQ(drawn.size(), 4u) << build.plugin;
        const ZcDbObjectPointer<ZcDbBlockReference> description(drawn[3], ZcDb::kForRead);
        ASSERT_TRUE(description);
        std::map<std::string, std::string> attributes;
        for (const ZcDbObjectId id : description->attributeIds()) {
            const ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForRead);
            // Keeps the expected tags and passes over others the block may have. A tag that is
            // missing from the block leaves the map smaller, so the comparison below still fails.
            if (build.attributes.count(attribute->tag()))
                attributes[attribute->tag()] = attribute->textString();
        }
        EXPECT_EQ(attributes, build.attributes) << build.plugin;
    }
}

}  // namespace
