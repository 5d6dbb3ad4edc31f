/*
 * Takes script lines from the cursor and hands them to the waiting dialog as actions; message
 * boxes and the colour dialog draw their answers from the same cursor. NextAction reads until Read
 * makes an action of a line, and keeps that line in lastAction_, so that a refusal coming later
 * through ActionRefused is reported against it. A line that does not fit leaves its error in the
 * cursor. ReportedMisfit then decides whether the error stays there and ends the input, or is
 * printed and cleared so that reading goes on.
 */
#include "platform/script/scripted_dialog_driver.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/script/dialog_view.h"
#include "platform/script/script_values.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"

namespace {

constexpr const char* kDialogLines =
    "expected dialog text ID TEXT, dialog select ID N|TEXT, dialog check ID on|off or dialog click ID";

std::string DialogName(const CDialog& dialog)
{
    std::string name = "the dialog " + std::to_string(dialog.TemplateId());
    if (!dialog.GetWindowText().empty())
        name += " \"" + dialog.GetWindowText() + "\"";
    return name;
}

// Whole numbers only: 12.5 differs from its floor and gives none. The 1e9 limit comes before the
// cast, so the value is sure to fit an int.
std::optional<int> ParseInt(const std::string& word)
{
    const std::optional<double> value = ParseNumber(word);
    if (!value || *value != std::floor(*value) || std::fabs(*value) > 1e9)
        return std::nullopt;
    return static_cast<int>(*value);
}

// The text after the first n words of a line, blanks inside kept.
std::string RestAfterWords(const std::string& line, int n)
{
    // Each round skips blanks and stops at the blank after a word. For "dialog text 5 a  b" and n
    // = 3, pos goes 6, 11, 13, and the rest from 14 is "a  b" with both blanks kept. When the
    // words run out, pos becomes npos and the rest is empty.
    std::size_t pos = 0;
    for (int i = 0; i < n && pos != std::string::npos; ++i)
        pos = line.find(' ', line.find_first_not_of(' ', pos));
    pos = pos == std::string::npos ? pos : line.find_first_not_of(' ', pos);
    return pos == std::string::npos ? std::string() : line.substr(pos);
}

// A dialog line read: the action, and for "dialog select ID TEXT" the text of the row, which
// only the dialog can turn into an index.
struct DialogLine {
    DialogAction action;
    std::optional<std::string> rowText;
};

// "TEXT" in double quotes is a text even when it reads as a number.
std::optional<std::string> Quoted(const std::string& text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return std::nullopt;
}

// The action a dialog line asks for, none when the line is not one.
std::optional<DialogLine> ParseDialogLine(const std::string& line)
{
    const std::vector<std::string> words = SplitWords(line);
    if (words.size() < 3 || words[0] != "dialog")
        return std::nullopt;
    const std::optional<int> id = ParseInt(words[2]);
    if (!id)
        return std::nullopt;
    const std::string& verb = words[1];
    // Nothing after the ID is allowed here: "dialog text 5" sets an empty text.
    if (verb == "text")
        return DialogLine{DialogAction::SetText(*id, RestAfterWords(line, 3)), {}};
    if (verb == "click" && words.size() == 3)
        return DialogLine{DialogAction::Click(*id), {}};
    if (verb == "check" && words.size() == 4 && (words[3] == "on" || words[3] == "off"))
        return DialogLine{DialogAction::Check(*id, words[3] == "on"), {}};
    if (verb != "select" || words.size() < 4)
        return std::nullopt;
    const std::string row = RestAfterWords(line, 3);
    // Quotes are tried before the number, so "12" in quotes looks for a row reading 12, while a
    // bare 12 is an index. The index 0 given with a row text only holds the place until ChooseRow
    // puts the row's own index there.
    if (const std::optional<std::string> quoted = Quoted(row))
        return DialogLine{DialogAction::Select(*id, 0), quoted};
    if (const std::optional<int> index = ParseInt(row))
        return DialogLine{DialogAction::Select(*id, *index), {}};
    return DialogLine{DialogAction::Select(*id, 0), row};
}

// Why a row text names no single row of the control; none when it names one.
std::optional<std::string> ChooseRow(const ControlState& control, const std::string& text, int& index)
{
    const ControlKind kind = control.layout.kind;
    if (kind != ControlKind::ComboBox && kind != ControlKind::ListView)
        return std::nullopt;  // the dialog refuses the selection itself
    const std::vector<int> rows = RowsReading(control, text);
    const std::string named = "control " + std::to_string(control.layout.id);
    if (rows.empty())
        return "no row of " + named + " reads \"" + text + "\"";
    // A text shared by several rows is refused with their indexes, so the script can be changed to
    // use one: rows 2 and 5 are listed as "2, 5".
    if (rows.size() > 1) {
        std::string indexes;
        for (const int row : rows)
            indexes += (indexes.empty() ? "" : ", ") + std::to_string(row);
        return "rows " + indexes + " of " + named + " read \"" + text + "\": select one by its index";
    }
    // index is written only when exactly one row reads the text; otherwise the caller's value is
    // left as it was.
    index = rows.front();
    return std::nullopt;
}

struct ButtonName {
    const char* name;
    int id;
};

// Both ButtonList and ParseAnswer go by this table. A button that ButtonsOf returns without an
// entry here would be absent from the expected answers and could not be pressed.
const ButtonName kButtons[] = {{"ok", IDOK},       {"cancel", IDCANCEL}, {"yes", IDYES},      {"no", IDNO},
                               {"abort", IDABORT}, {"retry", IDRETRY},   {"ignore", IDIGNORE}};

// The buttons of a message box type, in the order the box shows them.
std::vector<int> ButtonsOf(unsigned type)
{
    // The low four bits select the set of buttons; the mask drops the other flags, such as the
    // icon, so 0x24 is matched as 4.
    switch (type & 0x0F) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

std::string ButtonList(const std::vector<int>& buttons)
{
    std::string text;
    // The outer loop runs over the box's buttons, so the names follow the box's order and not the
    // table's: MB_YESNOCANCEL gives "yes|no|cancel".
    for (const int button : buttons)
        for (const ButtonName& b : kButtons)
            if (b.id == button)
                text += (text.empty() ? "" : "|") + std::string(b.name);
    return text;
}

std::optional<int> ParseAnswer(const std::string& line, const std::vector<int>& buttons)
{
    const std::vector<std::string> words = SplitWords(line);
    if (words.size() != 2 || words[0] != "answer")
        return std::nullopt;
    // The word must name a button this box has: "answer yes" at a box with OK and Cancel gives
    // none.
    for (const ButtonName& b : kButtons)
        if (words[1] == b.name && std::find(buttons.begin(), buttons.end(), b.id) != buttons.end())
            return b.id;
    return std::nullopt;
}

}  // namespace

DialogAction ScriptedDialogDriver::NextAction(const CDialog& dialog)
{
    // A dialog shows itself when it opens and when it comes back after prompts took lines.
    if (onShown_ && (&dialog != shownDialog_ || cursor_.LineNumber() != lastAction_.number))
        onShown_(dialog);
    shownDialog_ = &dialog;
    while (true) {
        const std::optional<ScriptLine> line = cursor_.Take();
        if (!line) {
            cursor_.Fail("the script ended while " + DialogName(dialog) + " was open");
            return DialogAction::EndOfInput();
        }
        // Stored before the line is read, because ActionRefused is given no line and the check at
        // the next call needs its number.
        lastAction_ = *line;
        if (std::optional<DialogAction> action = Read(dialog, *line))
            return *action;
        if (!ReportedMisfit())
            return DialogAction::EndOfInput();
    }
}

std::optional<DialogAction> ScriptedDialogDriver::Read(const CDialog& dialog, const ScriptLine& line)
{
    std::optional<DialogLine> parsed = ParseDialogLine(line.text);
    if (!parsed) {
        cursor_.Reject(line, DialogName(dialog), kDialogLines);
        return std::nullopt;
    }
    const ControlState* control = dialog.FindControl(parsed->action.controlId);
    if (!control) {
        cursor_.Reject(line, DialogName(dialog), "it has no control " + std::to_string(parsed->action.controlId));
        return std::nullopt;
    }
    // Only the control knows its rows, so a row text is resolved after the control is found.
    if (parsed->rowText)
        if (const auto reason = ChooseRow(*control, *parsed->rowText, parsed->action.index)) {
            cursor_.Reject(line, DialogName(dialog), *reason);
            return std::nullopt;
        }
    // Escapes are read for multi-line controls only; elsewhere C:\new keeps its backslash and its
    // n.
    if (parsed->action.kind == DialogAction::Kind::SetText && IsMultiLine(*control))
        parsed->action.text = MultiLineFromScript(parsed->action.text);
    return parsed->action;
}

// Expects the cursor to hold an error, since that is the text printed. True tells the caller to
// read on; false leaves the error in the cursor.
bool ScriptedDialogDriver::ReportedMisfit()
{
    if (onMisfit_ == Misfit::kStopRun)
        return false;
    transcript_.Write("\n" + cursor_.Error());
    cursor_.ClearError();
    return true;
}

// Called for an action that Read accepted but the dialog turned down.
void ScriptedDialogDriver::ActionRefused(const CDialog& dialog, const DialogAction&, const std::string& reason)
{
    cursor_.Reject(lastAction_, DialogName(dialog), reason);
    ReportedMisfit();
}

int ScriptedDialogDriver::AnswerMessageBox(const std::string& text, const std::string& caption, unsigned type)
{
    transcript_.Write("\n" + (caption.empty() ? text : caption + ": " + text));
    const std::vector<int> buttons = ButtonsOf(type);
    const std::optional<ScriptLine> line = cursor_.Take();
    if (line)
        if (const std::optional<int> answer = ParseAnswer(line->text, buttons)) {
            transcript_.Answer(line->text);
            return *answer;
        }
    // A box with only OK lets the script go on without an answer. The line taken was meant for
    // whoever reads next, so it goes back; a script that has ended is no error here.
    if (buttons.size() == 1) {
        if (line)
            cursor_.PutBack();
        transcript_.Answer("");
        return IDOK;
    }
    const std::string expected = "expected answer " + ButtonList(buttons);
    if (line)
        cursor_.Reject(*line, "the message box \"" + text + "\"", expected);
    else
        cursor_.Fail("the script ended while the message box \"" + text + "\" was waiting: " + expected);
    return IDCANCEL;
}

std::optional<COLORREF> ScriptedDialogDriver::ChooseColor(COLORREF)
{
    const std::optional<ScriptLine> line = cursor_.Take();
    const std::string waiting = "the colour dialog";
    const std::string expected = "expected color R,G,B or esc";
    if (!line) {
        cursor_.Fail("the script ended while " + waiting + " was open: " + expected);
        return std::nullopt;
    }
    // Closing with "esc" is a choice and leaves no error, unlike the other ways to get no colour.
    if (line->text == "esc")
        return std::nullopt;
    const std::vector<std::string> words = SplitWords(line->text);
    // The colour is read as a point, with x, y, z as red, green, blue: "color 255,128,0" gives x
    // 255, y 128, z 0. The range is checked before the casts, which cut off any fraction.
    if (words.size() == 2 && words[0] == "color")
        if (const std::optional<ZcGePoint3d> rgb = ParsePoint(words[1]))
            if (rgb->z >= 0 && rgb->z <= 255 && rgb->x >= 0 && rgb->x <= 255 && rgb->y >= 0 && rgb->y <= 255)
                return RGB(static_cast<int>(rgb->x), static_cast<int>(rgb->y), static_cast<int>(rgb->z));
    cursor_.Reject(*line, waiting, expected);
    return std::nullopt;
}
