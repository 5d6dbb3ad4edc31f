#pragma once

#include <functional>
#include <optional>

#include "platform/ed/transcript.h"
#include "platform/script/script_cursor.h"
#include "platform/ui/dialog_driver.h"

// Plays the dialog lines of a script into the dialog shown:
//   dialog text ID TEXT | dialog select ID N|TEXT | dialog check ID on|off | dialog click ID
// A row is chosen by its index, or by its text (a combo box item, or one column of a list
// view row) when the word is not a whole number or is in double quotes; a text that names no
// row or several stops the run.
// Message boxes are printed; "answer ok|cancel|yes|no|abort|retry|ignore" presses a button, and
// a box with only OK needs no answer. The colour dialog takes "color R,G,B" or "esc".
// In a multi-line edit, "dialog text" reads \n as a line break and \\ as a backslash.
// Any other line while a dialog waits stops the run, or in a person's session is reported while
// the dialog stays open with its choices; the end of the script stops the run.
class ScriptedDialogDriver : public DialogDriver {
public:
    // onShown, when given, is told each time a dialog opens or comes back after prompts.
    using ShownHandler = std::function<void(const CDialog&)>;

    ScriptedDialogDriver(ScriptCursor& cursor, Transcript& transcript, Misfit onMisfit = Misfit::kStopRun,
                         ShownHandler onShown = {})
        : cursor_(cursor), transcript_(transcript), onMisfit_(onMisfit), onShown_(std::move(onShown))
    {
    }

    DialogAction NextAction(const CDialog& dialog) override;
    void ActionRefused(const CDialog& dialog, const DialogAction& action, const std::string& reason) override;
    int AnswerMessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    std::optional<COLORREF> ChooseColor(COLORREF initial) override;

private:
    // The action of a dialog line; none when it does not fit (the cursor has the error).
    std::optional<DialogAction> Read(const CDialog& dialog, const ScriptLine& line);
    // In a person's session: the misfit is shown and forgotten, and the dialog waits on.
    bool ReportedMisfit();

    ScriptCursor& cursor_;
    Transcript& transcript_;
    Misfit onMisfit_;
    ShownHandler onShown_;
    const CDialog* shownDialog_ = nullptr;
    ScriptLine lastAction_;
};
