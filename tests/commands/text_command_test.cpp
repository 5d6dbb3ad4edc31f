/*
 * Draws texts by scripts of the TEXT command and checks the objects that end up in model space.
 * The table of cases runs each script on a new drawing and compares place, height, rotation,
 * letters and justification, then the command window and the number of undo steps. Two further
 * tests follow a text through a save and a reading back, and the text size through the drawing's
 * header. They share TextsOf, which opens the texts and leaves them open while they are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/layer_table.h"
#include "platform/db/object_pointer.h"
#include "platform/db/text.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"
#include "platform/script/script_runner.h"
#include "tests/commands/command_case.h"

namespace {

// What one drawn text must be; a case that names no modes expects text placed by its left end on
// the baseline.
struct Text {
    ZcGePoint3d point;  // the alignment point of a justified text, else the start
    double height, rotationDegrees;
    std::string text;
    ZcDbText::HorizontalMode horizontal = ZcDbText::kTextLeft;
    ZcDbText::VerticalMode vertical = ZcDbText::kTextBase;
};

// Tries each entity of model space as a text and returns those that open, in the order model space
// holds them. The returned pointers belong to objects held by the caller's open list, so that list
// must outlive them. Entities of another class stay in it as pointers that failed to open.
std::vector<const ZcDbText*> TextsOf(const ZcDbDatabase& drawing, std::vector<ZcDbObjectPointer<ZcDbText>>& open)
{
    std::vector<const ZcDbText*> texts;
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(), ZcDb::kForRead);
    for (const ZcDbObjectId id : modelSpace->entityIds())
        if (open.emplace_back(id, ZcDb::kForRead).openStatus() == Zcad::eOk)
            texts.push_back(open.back().object());
    return texts;
}

struct TextCase {
    const char* name;
    const char* plugin;  // the build whose words the host speaks; none: English
    const char* script;
    std::vector<Text> texts;
    const char* shown = "";  // a part of the command window
};

// The fourth row shows the rotation by a point: from the start 1,1 to 1,2 is straight up, so 90
// degrees. In the rows that refuse a style or a height, the next line of the script answers the
// same prompt asked again.
const TextCase kCases[] = {
    {"start point height rotation and Polish letters", nullptr,
     "TEXT\n10,20\n5\n30\nKołobrzeg ŻÓŁW źdźbło\n", {{{10, 20, 0}, 5, 30, "Kołobrzeg ŻÓŁW źdźbło"}},
     "Specify start point of text or [Justify/Style]: 10,20\nSpecify height <2.5000>: 5\n"
     "Specify rotation angle of text <0>: 30\nEnter text: Kołobrzeg ŻÓŁW źdźbło\n"},
    {"Enter keeps the height and no rotation", nullptr, "TEXT\n0,0\nenter\nenter\nGdynia\n",
     {{{0, 0, 0}, 2.5, 0, "Gdynia"}}},
    {"the last height is the next default", nullptr, "TEXT\n0,0\n4\n0\nA\nTEXT\n0,10\nenter\nenter\nB\n",
     {{{0, 0, 0}, 4, 0, "A"}, {{0, 10, 0}, 4, 0, "B"}}, "Specify height <4.0000>: \n"},
    {"the rotation shown by a point", nullptr, "TEXT\n1,1\n2\n1,2\nOś\n", {{{1, 1, 0}, 2, 90, "Oś"}}},
    {"blanks are part of the text", nullptr, "TEXT\n0,0\n1\n0\ndwa  słowa i  spacje\n", {{{0, 0, 0}, 1, 0, "dwa  słowa i  spacje"}}},
    {"justified middle center", nullptr, "TEXT\nj\nmc\n5,5\n1\n0\nŚrodek\n",
     {{{5, 5, 0}, 1, 0, "Środek", ZcDbText::kTextCenter, ZcDbText::kTextVertMid}},
     "Enter an option [Left/Center/Right/Middle/TL/TC/TR/ML/MC/MR/BL/BC/BR]: mc\n"
     "Specify middle-center point of text: 5,5\n"},
    {"justified right", nullptr, "TEXT\nJ\nr\n5,5\n1\n0\nPrawo\n",
     {{{5, 5, 0}, 1, 0, "Prawo", ZcDbText::kTextRight, ZcDbText::kTextBase}},
     "Specify right endpoint of text baseline: 5,5"},
    {"a style the drawing lacks is asked again", nullptr, "TEXT\ns\nNieznany\nstandard\n0,0\n1\n0\nx\n",
     {{{0, 0, 0}, 1, 0, "x"}},
     "Enter style name <Standard>: Nieznany\nThe drawing has no text style \"Nieznany\".\n"
     "Enter style name <Standard>: standard\n"},
    {"a height of none is asked again", nullptr, "TEXT\n0,0\n0\n-1\n3\n0\nx\n", {{{0, 0, 0}, 3, 0, "x"}},
     "Specify height <2.5000>: 0\nThe height must be more than zero.\nSpecify height <2.5000>: -1\n"
     "The height must be more than zero.\nSpecify height <2.5000>: 3\n"},
    {"an empty text draws nothing", nullptr, "TEXT\n0,0\n3\n0\nenter\n", {},
     "Enter text: \nThe text is empty: no text is drawn."},
    {"Esc at the text draws nothing", nullptr, "TEXT\n0,0\n3\n0\nesc\n", {}},
    {"the Polish build's words", MARVO_PLUGIN_PL, "TEXT\nw\nśc\n5,5\n2\n0\nŁÓDŹ łódź\n",
     {{{5, 5, 0}, 2, 0, "ŁÓDŹ łódź", ZcDbText::kTextCenter, ZcDbText::kTextVertMid}},
     "Określ punkt początkowy tekstu lub [Wyrównaj/Styl]: w\n"
     "Wprowadź opcję [Lewo/Centrum/Prawo/Środek/GL/GC/GP/ŚL/ŚC/ŚP/DL/DC/DP]: śc\n"
     "Określ środkowy punkt tekstu: 5,5\nOkreśl wysokość <2.5000>: 2\nOkreśl kąt obrotu tekstu <0>: 0\n"
     "Wprowadź tekst: ŁÓDŹ łódź"},
};

class TextCommandTest : public testing::TestWithParam<TextCase> {};

// The texts must come in the order the script draws them, since they are compared with the
// expected ones index by index.
TEST_P(TextCommandTest, DrawsTheTextGiven)
{
    const TextCase& c = GetParam();
    ZcDbDatabase drawing;
    const ScriptRun run = RunCommandCase(drawing, c.script, c.plugin);
    ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    std::vector<ZcDbObjectPointer<ZcDbText>> open;
    const std::vector<const ZcDbText*> texts = TextsOf(drawing, open);
    ASSERT_EQ(texts.size(), c.texts.size()) << run.transcript;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Text& expected = c.texts[i];
        const ZcDbText& text = *texts[i];
        // Only left on the baseline is placed by its start point. One differing mode is enough to
        // compare the alignment point instead: justified "r" keeps the baseline but is still
        // checked by its right end at 5,5.
        const bool justified = expected.horizontal != ZcDbText::kTextLeft || expected.vertical != ZcDbText::kTextBase;
        EXPECT_TRUE((justified ? text.alignmentPoint() : text.position()).isEqualTo(expected.point, 1e-12)) << i;
        EXPECT_EQ(text.height(), expected.height) << i;
        // Degrees become radians here, 30 being about 0.5236, so rounding needs a tolerance; the
        // height is taken as typed and is compared exactly.
        EXPECT_NEAR(text.rotation(), expected.rotationDegrees * std::numbers::pi / 180, 1e-12) << i;
        EXPECT_EQ(text.textString(), expected.text) << i;
        EXPECT_EQ(text.horizontalMode(), expected.horizontal) << i;
        EXPECT_EQ(text.verticalMode(), expected.vertical) << i;
        EXPECT_EQ(text.textStyleName().str(), "Standard") << i;
        EXPECT_TRUE(text.normal().isEqualTo(ZcGeVector3d::kZAxis)) << i;
    }
    // A case without a shown part passes here, because an empty string is found at the start of
    // any transcript.
    EXPECT_NE(run.transcript.find(c.shown), std::string::npos) << run.transcript;
    // Each text drawn is one step of undo. The row with two TEXT commands must leave two steps,
    // and an empty text or Esc must leave none.
    EXPECT_EQ(drawing.undoHistory().undoSteps(), c.texts.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, TextCommandTest, testing::ValuesIn(kCases), CaseName<TextCase>);

// The current layer, and Polish letters in both cases read back from the saved drawing in the
// version a new drawing has and in that of an old plan.
TEST(TextCommand, IsOnTheCurrentLayerAndItsLettersSurviveASave)
{
    for (const ZcDbDwgVersion version : {ZcDbDwgVersion::kR2013, ZcDbDwgVersion::kR12}) {
        ZcDbDatabase fresh;
        fresh.setVersion(version);
        ZcDbLayerTable* table = nullptr;
        ASSERT_EQ(fresh.getLayerTable(table, ZcDb::kForWrite), Zcad::eOk);
        // The table takes the record over when it is added, so the record is closed here and not
        // deleted. Record and table are both closed before the layer is made current and the
        // command runs, so that neither is still open for writing then.
        auto* layer = new ZcDbLayerTableRecord;
        layer->setName("KRAWĘDŹ");
        ASSERT_EQ(table->add(layer), Zcad::eOk);
        layer->close();
        table->close();
        ASSERT_EQ(fresh.setClayer("KRAWĘDŹ"), Zcad::eOk);
        const ScriptRun text = RunCommandCase(fresh, "TEXT\n0,0\n1\n0\nŻÓŁĆ gęślą jaźń\n", nullptr);
        ASSERT_TRUE(text.completed()) << text.error << "\n" << text.transcript;
        Expected<std::string> saved = writeDxfText(fresh, "text.dxf");
        ASSERT_TRUE(saved.ok()) << saved.error();
        Expected<std::unique_ptr<ZcDbDatabase>> read = readDxfText(*saved, "text.dxf");
        ASSERT_TRUE(read.ok()) << read.error();
        std::vector<ZcDbObjectPointer<ZcDbText>> open;
        const std::vector<const ZcDbText*> texts = TextsOf(**read, open);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->textString(), "ŻÓŁĆ gęślą jaźń");
        EXPECT_EQ(texts[0]->layer(), "KRAWĘDŹ");
    }
}

// A plan's own text size is the height offered, and a new height becomes the plan's.
TEST(TextCommand, OffersTheDrawingsTextSizeAndKeepsTheNewHeight)
{
    ZcDbDatabase drawing;
    // A header variable is a pair of neighbouring tags: group 9 names it and the tag after it
    // carries the value, so the two must go in together and in this order.
    drawing.headerTags().insert(drawing.headerTags().end(), {{9, "$TEXTSIZE"}, {40, "3.5"}});
    // Enter at the first height takes the 3.5 offered, which proves where the default comes from;
    // the 1.25 typed for the second text must then replace it in the header.
    const ScriptRun run = RunCommandCase(drawing, "TEXT\n0,0\nenter\n0\nA\nTEXT\n0,5\n1.25\n0\nB\n", nullptr);
    ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    EXPECT_NE(run.transcript.find("Specify height <3.5000>: \n"), std::string::npos) << run.transcript;
    const ZcDbTags& header = drawing.headerTags();
    const auto size = std::find(header.begin(), header.end(), ZcDbTag{9, "$TEXTSIZE"});
    ASSERT_NE(size, header.end());
    // The value is the tag behind the name and is compared as text, so it must be written as 1.25
    // without padding zeros, unlike the four decimals of the prompt.
    EXPECT_EQ(std::next(size)->value, "1.25");
}

}  // namespace
