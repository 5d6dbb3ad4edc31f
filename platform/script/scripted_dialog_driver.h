#pragma once

#include "platform/ed/transcript.h"
#include "platform/script/script_cursor.h"
#include "platform/ui/dialog_driver.h"

// Plays the dialog lines of a script into the dialog shown:
//   dialog text ID TEXT | dialog select ID N | dialog check ID on|off | dialog click ID
// Message boxes are printed; "answer ok|cancel|yes|no|abort|retry|ignore" presses a button, and
// a box with only OK needs no answer. The colour dialog takes "color R,G,B" or "esc".
// Any other line while a dialog waits stops the run, and so does the end of the script.
class ScriptedDialogDriver : public DialogDriver {
public:
    ScriptedDialogDriver(ScriptCursor& cursor, Transcript& transcript) : cursor_(cursor), transcript_(transcript) {}

    DialogAction NextAction(const CDialog& dialog) override;
    void ActionRefused(const CDialog& dialog, const DialogAction& action, const std::string& reason) override;
    int AnswerMessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    std::optional<COLORREF> ChooseColor(COLORREF initial) override;

private:
    ScriptCursor& cursor_;
    Transcript& transcript_;
    ScriptLine lastAction_;
};
