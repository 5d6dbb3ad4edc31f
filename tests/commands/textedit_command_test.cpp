/*
 * Picks objects of a mixed drawing with TEXTEDIT and checks what the one text and the one
 * multiline text say afterwards. Each case reads the drawing anew, may first give the multiline
 * text formatted contents, and reads both strings before and after the script. Comparing the two
 * readings tells whether the command changed something, and with it whether a step of undo is due.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/mtext.h"
#include "platform/db/object_pointer.h"
#include "platform/db/text.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/script/script_runner.h"
#include "tests/commands/command_case.h"

namespace {

constexpr const char* kMixed = MARVO_SOURCE_DIR "/tests/commands/data/mixed_entities.dxf";
// In these contents braces group a run, \f sets its font, \C its colour, and \P starts a new
// paragraph. The prompt offers the same text as ŁÓDŹ 12\PKaliska: font, colour and braces are left
// out, the paragraph mark stays.
constexpr const char* kFormatted = "{\\fArial|b1;\\C1;ŁÓDŹ} 12\\PKaliska";

// The one text and the one multiline text of the drawing.
struct Texts {
    // A string stays empty if the drawing has no such object; with several of a kind the last one
    // in model space would win.
    std::string text, mtext;
};

Texts TextsOf(const ZcDbDatabase& drawing)
{
    Texts texts;
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(), ZcDb::kForRead);
    for (const ZcDbObjectId id : modelSpace->entityIds()) {
        // Opening an entity as a class it does not have fails, so the status sorts the entities.
        // Each pointer lives only for its own if, which lets go of the entity before it is tried
        // as the other class.
        if (const ZcDbObjectPointer<ZcDbText> text(id, ZcDb::kForRead); text.openStatus() == Zcad::eOk)
            texts.text = text->textString();
        if (const ZcDbObjectPointer<ZcDbMText> text(id, ZcDb::kForRead); text.openStatus() == Zcad::eOk)
            texts.mtext = text->contents();
    }
    return texts;
}

void SetMTextContents(ZcDbDatabase& drawing, const char* contents)
{
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(), ZcDb::kForRead);
    for (const ZcDbObjectId id : modelSpace->entityIds())
        if (ZcDbObjectPointer<ZcDbMText> text(id, ZcDb::kForWrite); text.openStatus() == Zcad::eOk)
            text->setContents(contents);
    // Giving the contents is preparation, not the command's work; without clearing the history its
    // step could be counted as one made by TEXTEDIT.
    drawing.undoHistory().clear();
}

struct EditCase {
    const char* name;
    const char* plugin;  // the build whose words the host speaks; none: English
    const char* mtext;   // the multiline text's contents before, none: as the drawing has it
    const char* script;
    // Both strings are given in every case, so an edit that reached the wrong object would show.
    Texts after;
    const char* shown = "";  // a part of the command window
};

// Braces typed by the user are plain characters, so {1} is stored as \{1\} and opens no group.
// When 12 is changed to 14 outside the braces, the formatted run before it stays as it was; when
// everything is replaced by Gdańsk, the new word takes the place of ŁÓDŹ inside the group.
const EditCase kCases[] = {
    {"a text gets its new text", nullptr, nullptr, "TEXTEDIT\npick 121,0.5\nKołobrzeg Wschód\n",
     {"Kołobrzeg Wschód", "ŁÓDŹ"}, "Select an annotation object: pick 121,0.5\nEnter new text <Kołobrzeg>: Kołobrzeg Wschód"},
    {"Enter keeps the text", nullptr, nullptr, "TEXTEDIT\npick 121,0.5\nenter\n", {"Kołobrzeg", "ŁÓDŹ"}},
    {"a multiline text replaced whole", nullptr, nullptr, "TEXTEDIT\npick 141,-1\nŻyrardów {1}\n",
     {"Kołobrzeg", "Żyrardów \\{1\\}"}, "Enter new text <ŁÓDŹ>: "},
    {"formatting stays where the characters did not change", nullptr, kFormatted,
     "TEXTEDIT\npick 141,-1\nŁÓDŹ 14\\PKaliska\n", {"Kołobrzeg", "{\\fArial|b1;\\C1;ŁÓDŹ} 14\\PKaliska"},
     "Enter new text <ŁÓDŹ 12\\PKaliska>: "},
    {"formatting stays when all is replaced", nullptr, kFormatted, "TEXTEDIT\npick 141,-1\nGdańsk\n",
     {"Kołobrzeg", "{\\fArial|b1;\\C1;Gdańsk}"}},
    {"other objects are refused with the reason", nullptr, nullptr,
     "TEXTEDIT\npick 1,0\npick 20,5\npick 100,0\npick 500,500\nesc\n", {"Kołobrzeg", "ŁÓDŹ"},
     "pick 1,0\nThe object picked (LINE) is not a text or a multiline text.\n"
     "Select an annotation object: pick 20,5\nThe object picked (ARC) is not a text or a multiline text.\n"
     "Select an annotation object: pick 100,0\n"
     "The object is a block reference: its attributes are changed by ATTEDIT.\n"
     "Select an annotation object: pick 500,500\nNothing found at that point.\n"},
    {"then a text picked is edited", nullptr, nullptr, "TEXTEDIT\npick 5,0\npick 121,0.5\nŁeba\n",
     {"Łeba", "ŁÓDŹ"}},
    {"the Polish build's words", MARVO_PLUGIN_PL, nullptr, "TEXTEDIT\npick 5,0\npick 141,-1\nłódź\n",
     {"Kołobrzeg", "łódź"},
     "Wybierz obiekt opisowy: pick 5,0\nWybrany obiekt (LINE) nie jest tekstem ani tekstem wielowierszowym.\n"
     "Wybierz obiekt opisowy: pick 141,-1\nWprowadź nowy tekst <ŁÓDŹ>: łódź"},
};

class TextEditCommandTest : public testing::TestWithParam<EditCase> {};

TEST_P(TextEditCommandTest, ChangesTheTextPicked)
{
    const EditCase& c = GetParam();
    Expected<std::unique_ptr<ZcDbDatabase>> read = readDxfFile(kMixed);
    ASSERT_TRUE(read.ok()) << read.error();
    ZcDbDatabase& drawing = **read;
    if (c.mtext)
        SetMTextContents(drawing, c.mtext);
    // Read after the contents are set, so that the preparation does not pass for a change by the
    // command.
    const Texts before = TextsOf(drawing);
    const ScriptRun run = RunCommandCase(drawing, c.script, c.plugin);
    ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    const Texts after = TextsOf(drawing);
    EXPECT_EQ(after.text, c.after.text);
    EXPECT_EQ(after.mtext, c.after.mtext);
    // Worked out from the drawing and not stated in the case: Enter, and refused picks ended by
    // Esc, leave both strings alike and so call for no step of undo.
    const bool changed = after.text != before.text || after.mtext != before.mtext;
    ExpectShownAndOneStep(drawing, run, c.shown, changed);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextEditCommandTest, testing::ValuesIn(kCases), CaseName<EditCase>);

}  // namespace
