/*
 * Stands in for the user in dialog tests. The dialog loop asks it for actions, message box answers
 * and colours, which it takes from values set beforehand, and it records what it was asked and
 * told for the test to compare afterwards. Recordings pile up over several runs, since nothing
 * here clears them.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/dialog_driver.h"

// Plays a fixed list of user actions and records what the framework showed.
class QueueDriver : public DialogDriver {
public:
    std::deque<DialogAction> actions;
    std::deque<int> answers;  // message box buttons; IDOK when empty
    // Unset means that the colour dialog is cancelled. The value is not used up, so it answers
    // later colour dialogs too.
    std::optional<COLORREF> colour;

    std::vector<std::string> refusals;
    std::vector<std::string> messages;  // "caption|text"
    std::vector<unsigned> messageTypes;
    std::vector<bool> visibleWhenAsked;
    std::optional<COLORREF> initialColour;
    std::vector<bool> visibilityChanges;  // IsWindowVisible after each change
    int endings = 0;

    DialogAction NextAction(const CDialog& dialog) override
    {
        // Recorded before the queue is checked, so the request answered with the end of input
        // counts as well: two actions that leave the dialog open give three entries.
        visibleWhenAsked.push_back(dialog.IsWindowVisible());
        if (actions.empty())
            return DialogAction::EndOfInput();
        DialogAction next = actions.front();
        actions.pop_front();
        return next;
    }

    void ActionRefused(const CDialog& dialog, const DialogAction&, const std::string& reason) override
    {
        // The refused action has left the queue already, so the loop goes on with the next one and
        // does not repeat it.
        refusals.push_back(std::to_string(dialog.TemplateId()) + ": " + reason);
    }

    int AnswerMessageBox(const std::string& text, const std::string& caption, unsigned type) override
    {
        messages.push_back(caption + "|" + text);
        messageTypes.push_back(type);
        if (answers.empty())
            return IDOK;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::optional<COLORREF> ChooseColor(COLORREF initial) override
    {
        initialColour = initial;
        return colour;
    }

    void DialogVisibilityChanged(const CDialog& dialog) override { visibilityChanges.push_back(dialog.IsWindowVisible()); }
    void DialogEnded(const CDialog&) override { ++endings; }
};
