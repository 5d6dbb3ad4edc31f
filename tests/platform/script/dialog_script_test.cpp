/*
 * Drives a modal dialog with script lines and checks what it held when OK closed it and what a
 * session's transcript shows. The fixture registers the LINES command, which opens LinesDialog
 * from a template in a resource table; the dialog lines that follow address its controls by
 * number. OnOK copies the state into file-wide variables, because the dialog object is gone once
 * the run returns. RunScript serves the checks on results and errors, RunSession those on what a
 * person would see.
 */
#include <gtest/gtest.h>

#include "platform/db/database.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/input.h"
#include "platform/ed/transcript.h"
#include "platform/script/script_runner.h"
#include "platform/sys/resources.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/zcui_dialog.h"

namespace {

constexpr int kTemplateId = 900;
constexpr int kDestination = 31, kLines = 24, kDraw = 23, kNote = 40, kTitle = 41;

// The combo box has no text of its own; the listing in kDialogAsText names it by the static text
// placed just before it. That static text and the hidden Cancel button get no line in the listing,
// so changes to styles or order here must be matched there.
ResourceTable Resources()
{
    using namespace ControlStyle;
    DialogTemplate dialog{kTemplateId, "Lines", 0x80C800C8, "MS Shell Dlg", 8, 200, 150, {}};
    dialog.controls = {
        {ControlKind::PushButton, 1, "OK", 1, 130, 50, 14, kDefaultButton},
        {ControlKind::PushButton, 2, "Cancel", 60, 130, 50, 14, kHidden},
        {ControlKind::Static, -1, "Destination", 1, 3, 40, 8, 0},
        {ControlKind::ComboBox, kDestination, "", 45, 1, 60, 60, kDropDownList},
        {ControlKind::ListView, kLines, "", 1, 20, 150, 80, kReportView | kSingleSelection},
        {ControlKind::PushButton, kDraw, "Draw", 120, 130, 30, 14, 0},
        {ControlKind::RichEdit, kNote, "", 160, 60, 40, 40, kMultiLine | kWantReturn},
        {ControlKind::Edit, kTitle, "", 160, 105, 40, 12, kAutoHScroll},
    };
    ResourceTable table;
    table.dialogs[kTemplateId] = dialog;
    return table;
}

// What the dialog was left with when OK closed it.
int chosenDestination = -1;
int chosenLine = -1;
std::string chosenNote, chosenTitle;

// Each LINES command builds a new dialog, so a choice made in one case cannot carry over into the
// next.
class LinesDialog : public CZcUiDialog {
public:
    LinesDialog() : CZcUiDialog(kTemplateId)
    {
        AddHandler(kDraw, BN_CLICKED, [this] {
            // The pair of calls around the prompt lets the editor take the next script line as the
            // point, then brings the dialog back. While the dialog itself is in front, a line such
            // as 10,0 is refused.
            BeginEditorCommand();
            ads_point point;
            zcedGetPoint(nullptr, "\nPick first point", point);
            CompleteEditorCommand();
        });
    }

protected:
    bool OnInitDialog() override
    {
        // The members must be bound to their controls before they are filled below.
        BindControl(kDestination, destination_);
        BindControl(kLines, lines_);
        for (const char* item : {"Existing", "Designed", "12"})
            destination_.AddString(item);
        lines_.InsertColumn(0, "Symbol", LVCFMT_LEFT, 40);
        lines_.InsertColumn(1, "Description", LVCFMT_LEFT, 100);
        // The rows are picked for the selection cases: two share a description, which makes that
        // text ambiguous, P-6 is the beginning of P-6a, and the text "1" in row 3 could also be
        // read as the index of row 1.
        const char* rows[][2] = {{"P-4", "Double continuous"}, {"P-6", "Warning line"},
                                 {"P-6a", "Warning line"}, {"1", "One"}};
        for (int row = 0; row < 4; ++row) {
            // InsertItem creates the row and its first column; SetItemText can only fill the
            // second column of a row that exists.
            lines_.InsertItem(row, rows[row][0]);
            lines_.SetItemText(row, 1, rows[row][1]);
        }
        return true;
    }
    // The controls are read before EndDialog, while the dialog is still open. With nothing
    // selected both indexes are expected to be -1.
    void OnOK() override
    {
        chosenDestination = destination_.GetCurSel();
        chosenLine = lines_.GetSelectionMark();
        chosenNote = GetDlgItem(kNote)->GetWindowText();
        chosenTitle = GetDlgItem(kTitle)->GetWindowText();
        EndDialog(IDOK);
    }

private:
    CComboBox destination_;
    CListCtrl lines_;
};

class DialogScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        chosenDestination = chosenLine = -1;
        chosenNote = chosenTitle = "";
        // Registered before each test so that a script can name it, and removed by group in
        // TearDown.
        zcedRegCmds()->addCommand("SCRIPTTEST", "LINES", "LINES", 1, [] { LinesDialog().DoModal(); });
    }
    void TearDown() override { zcedRegCmds()->removeGroup("SCRIPTTEST"); }

    // Members are initialised in the order of declaration, so resources has to stay above module,
    // which is built from it.
    const ResourceTable resources = Resources();
    const ZcResourceModule module{resources};
    ZcDbDatabase db;
};

// The two indexes are compared only when error is empty; a refused line is judged by its message
// alone.
struct SelectCase {
    const char* line;
    int destination;  // -1: none chosen
    int line_;
    const char* error;  // empty when the line is taken
};

TEST_F(DialogScriptTest, ARowIsChosenByItsIndexOrItsText)
{
    const SelectCase cases[] = {
        {"dialog select 24 P-6a", -1, 2, ""},
        {"dialog select 24 Double continuous", -1, 0, ""},  // another column, blanks kept
        {"dialog select 24 1", -1, 1, ""},                  // a whole number is an index
        {"dialog select 24 \"1\"", -1, 3, ""},              // unless it is quoted
        {"dialog select 31 Designed", 1, -1, ""},
        {"dialog select 31 12", -1, -1, "combo box 31 has 3 items (0-2)"},
        {"dialog select 31 \"12\"", 2, -1, ""},
        {"dialog select 31 designed", -1, -1, "no row of control 31 reads \"designed\""},
        {"dialog select 24 Warning line", -1, -1, "rows 1, 2 of control 24 read \"Warning line\": select one by its index"},
        {"dialog select 23 P-4", -1, -1, "push button 23 has no items to select"},
    };
    for (const SelectCase& c : cases) {
        // Without this reset, a run that never reaches OnOK would be compared with the choice of
        // the case before.
        chosenDestination = chosenLine = -1;
        const ScriptRun run = RunScript(db, std::string("LINES\n") + c.line + "\ndialog click 1\n");
        if (*c.error) {
            EXPECT_EQ(run.error.text(), std::string("line 2: \"") + c.line + "\" does not fit the dialog 900 \"Lines\": " +
                                            c.error);
            continue;
        }
        EXPECT_TRUE(run.completed()) << c.line << ": " << run.error;
        EXPECT_EQ(chosenDestination, c.destination) << c.line;
        EXPECT_EQ(chosenLine, c.line_) << c.line;
    }
}

// The listing expected after the pick: controls in template order, items with the indexes that
// select takes, and Designed still chosen from before the pick.
constexpr const char* kDialogAsText =
    "\nDialog 900 \"Lines\""
    "\n  1  push button \"OK\""
    "\n  31  combo box \"Destination\" = 1: Designed"
    "\n      0  Existing"
    "\n      1  Designed"
    "\n      2  12"
    "\n  24  list view \"Symbol | Description\" = nothing selected"
    "\n      0  P-4 | Double continuous"
    "\n      1  P-6 | Warning line"
    "\n      2  P-6a | Warning line"
    "\n      3  1 | One"
    "\n  23  push button \"Draw\""
    "\n  40  rich edit \"\" = \"\""
    "\n  41  edit \"\" = \"\"";

// In a person's session the dialog shows itself when it opens and when it comes back after
// the prompts of a pick; not after each of its own lines.
TEST_F(DialogScriptTest, AShellShowsADialogWhenItOpensAndWhenItComesBack)
{
    ScriptCursor cursor("LINES\ndialog select 31 Designed\ndialog click 23\n5,5\ndialog click 1\n");
    StringTranscript transcript;
    SessionFile file;
    RunSession(db, cursor, transcript, file);
    const std::string& text = transcript.Text();
    const std::size_t opened = text.find("\nDialog 900");
    // Searching from one past the first match finds the next listing. Had there been no first one,
    // npos + 1 wraps to 0, this search fails too and the assertion below reports it.
    const std::size_t back = text.find("\nDialog 900", opened + 1);
    ASSERT_NE(back, std::string::npos) << text;
    EXPECT_EQ(text.find("\nDialog 900", back + 1), std::string::npos) << text;
    EXPECT_LT(opened, text.find("Pick first point"));
    EXPECT_GT(back, text.find("Pick first point: 5,5"));
    // More text may follow the listing, so only a piece of the expected length is compared.
    EXPECT_EQ(text.substr(back, std::string(kDialogAsText).size()), kDialogAsText) << text;
}

struct TextCase {
    const char* typed;
    const char* note;   // the multi-line control's text
    const char* title;  // the one-line control's, typed alike
};

// Only a multi-line control reads \n as a line break, so one-line texts keep their meaning.
TEST_F(DialogScriptTest, AMultiLineControlReadsLineBreaksAndBackslashes)
{
    // These are C++ literals: "C:\\\\new" is typed as C:\\new. In the multi-line control the
    // doubled backslash becomes one and the n after it stays a letter, giving C:\new. A single
    // backslash before x or at the end is kept as it is.
    const TextCase cases[] = {
        {"Objazd\\nprzez Gdańsk\\ni Sopot", "Objazd\nprzez Gdańsk\ni Sopot", "Objazd\\nprzez Gdańsk\\ni Sopot"},
        {"C:\\\\new", "C:\\new", "C:\\\\new"},
        {"a\\x b\\", "a\\x b\\", "a\\x b\\"},
        {"\\\\n", "\\n", "\\\\n"},
    };
    for (const TextCase& c : cases) {
        const ScriptRun run = RunScript(db, std::string("LINES\ndialog text 40 ") + c.typed + "\ndialog text 41 " +
                                                c.typed + "\ndialog click 1\n");
        ASSERT_TRUE(run.completed()) << c.typed << ": " << run.error;
        EXPECT_EQ(chosenNote, c.note) << c.typed;
        EXPECT_EQ(chosenTitle, c.title) << c.typed;
    }
}

// The shell shows a multi-line text as it would be typed.
TEST_F(DialogScriptTest, AShellShowsAMultiLineTextAsTyped)
{
    // The listing shown on opening still has an empty text, so the script clicks Draw to have the
    // dialog shown again with the text in it.
    ScriptCursor cursor("LINES\ndialog text 40 Objazd\\nprzez C:\\\\\ndialog click 23\n5,5\ndialog click 1\n");
    StringTranscript transcript;
    SessionFile file;
    RunSession(db, cursor, transcript, file);
    // The line break appears as \n and the backslash doubled, just as they were typed.
    EXPECT_NE(transcript.Text().find("\n  40  rich edit \"\" = \"Objazd\\nprzez C:\\\\\""), std::string::npos)
        << transcript.Text();
}

// A typo in a person's session is reported; the dialog stays open with what was chosen.
TEST_F(DialogScriptTest, AShellKeepsTheDialogOpenAfterALineThatDoesNotFit)
{
    // Each reason is only the beginning of the message or a part that directly follows the
    // dialog's name, since the check searches for it within the transcript.
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"dialog click 77", "it has no control 77"},
        {"dialog check 31 on", "combo box 31"},
        {"dialog select 31 Planned", "no row of control 31 reads \"Planned\""},
        {"dialog frobnicate 31", "expected dialog text ID TEXT"},
        {"10,0", "expected dialog text ID TEXT"},
    };
    for (const auto& c : cases) {
        chosenDestination = chosenLine = -1;
        ScriptCursor cursor(std::string("LINES\ndialog select 31 Designed\n") + c.line +
                            "\ndialog select 24 P-6a\ndialog click 1\n");
        StringTranscript transcript;
        SessionFile file;
        RunSession(db, cursor, transcript, file);
        const std::string& text = transcript.Text();
        EXPECT_NE(text.find(std::string("\nline 3: \"") + c.line + "\" does not fit the dialog 900 \"Lines\": " + c.reason),
                  std::string::npos)
            << text;
        // The refused line must not fall through to the command prompt. The first letter is left
        // out so that either case matches.
        EXPECT_EQ(text.find("nknown command"), std::string::npos) << text;
        EXPECT_EQ(chosenDestination, 1) << c.line;
        EXPECT_EQ(chosenLine, 2) << c.line;
    }
}

TEST_F(DialogScriptTest, HelpListsTheCommandsAndTheKindsOfLine)
{
    // LINES is listed because SetUp registered it; the dialog lines are explained even though no
    // dialog is open.
    ScriptCursor cursor("help\n");
    StringTranscript transcript;
    SessionFile file;
    RunSession(db, cursor, transcript, file);
    for (const char* expected : {"\n  LINES", "\n  dialog select ID TEXT", "\n  pick X,Y", "\n  save FILE"})
        EXPECT_NE(transcript.Text().find(expected), std::string::npos) << expected << "\n" << transcript.Text();
}

}  // namespace
