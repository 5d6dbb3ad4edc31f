/*
 * Runs ATTEDIT scripts and checks the attribute values, the prompts and the number of undo steps
 * they leave. A table covers new, kept, cancelled and refused edits, on a test drawing or on a
 * block inserted by the script itself. ValuesAt finds the edited reference by its insertion point
 * and returns tag and value pairs for comparison. A separate test saves edited drawings of two DXF
 * versions and reads them back, to show that Polish letters survive the file.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/db/database.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"
#include "platform/script/script_runner.h"
#include "tests/commands/block_references.h"
#include "tests/commands/command_case.h"

namespace {

using TagValues = std::vector<std::pair<std::string, std::string>>;

// The attributes of the reference at that point.
TagValues ValuesAt(const ZcDbDatabase& drawing, const ZcGePoint3d& position)
{
    // The first reference at the point wins, so a test must not place two at one spot. Pairs keep
    // the order of the attributes, and the comparison depends on it. An empty result means either
    // no reference there or one without attributes.
    for (const ShownReference& reference : ReferencesOf(drawing)) {
        if (!reference.position.isEqualTo(position))
            continue;
        TagValues values;
        for (const ShownAttribute& attribute : reference.attributes)
            values.emplace_back(attribute.tag, attribute.value);
        return values;
    }
    return {};
}

struct AtteditCase {
    const char* name;
    const char* plugin;   // the build whose words the host speaks; none: English
    const char* drawing;  // a test drawing; none: a new one
    std::string script;   // "{data}" stands for the test drawings' folder
    // The insertion point, not the point picked: the script picks at 100.5,0.5 for the reference
    // at (100, 0).
    ZcGePoint3d reference;
    TagValues values;   // of the reference at that point afterwards
    // Counts the whole script, not just ATTEDIT. Filling the empty field leaves 2, one for INSERT
    // and one for the edit; with two INSERTs it is 3. Keeping the value or cancelling adds none,
    // so the locked layer case has only the 1 left by LAYER. Refused picks add none either, as the
    // command simply asks again.
    unsigned steps;     // of undo the script leaves
    const char* shown;  // a part of the command window
};

// mixed_entities.dxf has one reference, at (100, 0), OPIS = "żółw"; opis_tablicy.dxf inserted at
// (0, 0) is a description whose UWAGI is empty.
const AtteditCase kCases[] = {
    {"a new value after picks of something else and of nothing", nullptr, "mixed_entities.dxf",
     "ATTEDIT\npick 5,0\npick 40,40\npick 100.5,0.5\nŁÓDŹ łódź\n", {100, 0, 0}, {{"OPIS", "ŁÓDŹ łódź"}}, 1,
     "Select block reference: pick 5,0\nThat object is not a block reference.\n"
     "Select block reference: pick 40,40\nNo object there.\n"
     "Select block reference: pick 100.5,0.5\nEnter value for OPIS <żółw>: ŁÓDŹ łódź\n"},
    {"Enter keeps the value", nullptr, "mixed_entities.dxf", "ATTEDIT\npick 100.5,0.5\nenter\n", {100, 0, 0},
     {{"OPIS", "żółw"}}, 0, "Enter value for OPIS <żółw>: \n"},
    {"Esc changes nothing", nullptr, "mixed_entities.dxf", "ATTEDIT\npick 100.5,0.5\nesc\n", {100, 0, 0},
     {{"OPIS", "żółw"}}, 0, "Enter value for OPIS <żółw>: *Cancel*"},
    {"the empty field of a description filled", nullptr, nullptr,
     "INSERT\n{data}opis_tablicy\n0,0\nenter\nenter\nenter\nenter\nATTEDIT\npick 4,0\nenter\nbez uwag\nenter\n",
     {0, 0, 0}, {{"SYMBOL", "A-7"}, {"UWAGI", "bez uwag"}, {"STAN", "Nowy"}}, 2,
     "Enter value for SYMBOL <A-7>: \nEnter value for UWAGI: bez uwag\nEnter value for STAN <Nowy>: \n"},
    {"a reference without attributes is refused", nullptr, nullptr,
     "INSERT\n{data}opis_tablicy\n0,0\nenter\nenter\nenter\nenter\nINSERT\nstrzałka\n50,50\nenter\nenter\n"
     "ATTEDIT\npick 51,50\npick 4,0\nŻ\nenter\nenter\n",
     {0, 0, 0}, {{"SYMBOL", "Ż"}, {"UWAGI", ""}, {"STAN", "Nowy"}}, 3,
     "Select block reference: pick 51,50\nThat block reference has no attributes to edit.\n"
     "Select block reference: pick 4,0\n"},
    {"a reference on a locked layer is refused", nullptr, "mixed_entities.dxf",
     "LAYER\nLOck\n0\nenter\nATTEDIT\npick 100.5,0.5\nesc\n", {100, 0, 0}, {{"OPIS", "żółw"}}, 1,
     "Select block reference: pick 100.5,0.5\nThat block reference is on a locked layer.\n"
     "Select block reference: "},
    {"the Polish build's words", MARVO_PLUGIN_PL, "mixed_entities.dxf", "ATTEDIT\npick 40,40\npick 100.5,0.5\nŻÓŁW\n",
     {100, 0, 0}, {{"OPIS", "ŻÓŁW"}}, 1,
     "Wybierz odnośnik bloku: pick 40,40\nW tym miejscu nie ma obiektu.\n"
     "Wybierz odnośnik bloku: pick 100.5,0.5\nPodaj wartość dla OPIS <żółw>: ŻÓŁW\n"},
};

class AtteditCommandTest : public testing::TestWithParam<AtteditCase> {};

// Values, transcript and undo steps are separate EXPECTs, so one run reports every one of them
// that is wrong.
TEST_P(AtteditCommandTest, GivesTheAttributesTheirValues)
{
    const AtteditCase& c = GetParam();
    const auto drawing = TestDrawing(c.drawing);
    // The string from WithDataFolder is a temporary that lives until the end of this statement, so
    // its character pointer stays valid for the whole call.
    const ScriptRun run = RunCommandCase(*drawing, WithDataFolder(c.script).c_str(), c.plugin);
    ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    EXPECT_EQ(ValuesAt(*drawing, c.reference), c.values) << run.transcript;
    EXPECT_NE(run.transcript.find(c.shown), std::string::npos) << run.transcript;
    EXPECT_EQ(drawing->undoHistory().undoSteps(), c.steps);
}

INSTANTIATE_TEST_SUITE_P(Cases, AtteditCommandTest, testing::ValuesIn(kCases), CaseName<AtteditCase>);

// Polish letters of both cases, on the sample road as R2013 (UTF-8) and as R12 (a code page
// without them), saved in the drawing's version and read back.
TEST(AtteditCommand, ValuesInPolishLettersComeBackFromTheSavedDrawing)
{
    // Mixes lower and upper case letters, as a code page or an escape could lose either.
    const std::string value = "Zażółć gęślą JAŹŃ";
    // An ASSERT that fails for the first drawing ends the test, so the second is then not tried.
    for (const char* plan : {"examples/sample_road.dxf", "tests/marvo/undo/data/sample_road_r12.dxf"}) {
        Expected<std::unique_ptr<ZcDbDatabase>> drawing = readDxfFile(std::string(MARVO_SOURCE_DIR) + "/" + plan);
        ASSERT_TRUE(drawing.ok()) << drawing.error();
        // The block goes in at 0,-50 and is picked 4 to the right, the same offset as in the
        // table's cases. The edit sets SYMBOL and UWAGI, and the last enter keeps STAN as Nowy.
        const std::string script = "INSERT\n{data}opis_tablicy\n0,-50\nenter\nenter\nenter\nenter\n"
                                   "ATTEDIT\npick 4,-50\n" + value + "\nŁĄKA łąka\nenter\n";
        const ScriptRun run = RunCommandCase(**drawing, WithDataFolder(script).c_str(), nullptr);
        ASSERT_TRUE(run.completed()) << run.error;
        Expected<std::string> saved = writeDxfText(**drawing, "saved.dxf");
        ASSERT_TRUE(saved.ok()) << saved.error();
        // Reads from the text just written, so the values compared below have been through both
        // the writer and the reader.
        Expected<std::unique_ptr<ZcDbDatabase>> read = readDxfText(*saved, "saved.dxf");
        ASSERT_TRUE(read.ok()) << read.error();
        // Guards the point of the R12 round: if the drawing were saved as a newer version, the
        // letters could survive without the old encoding being tried.
        EXPECT_EQ((*read)->version(), (*drawing)->version());
        EXPECT_EQ(ValuesAt(**read, {0, -50, 0}),
                  (TagValues{{"SYMBOL", value}, {"UWAGI", "ŁĄKA łąka"}, {"STAN", "Nowy"}})) << plan;
    }
}

}  // namespace
