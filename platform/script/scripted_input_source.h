#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ed/input_source.h"
#include "platform/script/script_cursor.h"

// Answers prompts from the script: each prompt takes one line, which must be what a person
// could type there (ReadTypedAnswer: a number, x,y[,z], @dx,dy, @d<angle, a keyword of the
// prompt, a text), "pick x,y" or "select ..." for the mouse's prompts, "enter" or "esc". The end of
// the script while a prompt waits stops the run. A line that does not fit stops it too, or, in
// a person's session, is reported and the prompt asked again.
class ScriptedInputSource : public InputSource {
public:
    // onPrompt, when given, is told each prompt before its line is read.
    using PromptHandler = std::function<void(const InputRequest&)>;

    explicit ScriptedInputSource(ScriptCursor& cursor, Misfit onMisfit = Misfit::kStopRun, PromptHandler onPrompt = {})
        : cursor_(cursor), onMisfit_(onMisfit), onPrompt_(std::move(onPrompt))
    {
    }
    InputAnswer Next(const InputRequest& request) override;

private:
    // The answer of the next line; none when the line does not fit (the cursor has the error).
    std::optional<InputAnswer> Read(const InputRequest& request);
    void AskAgain(const InputRequest& request);

    ScriptCursor& cursor_;
    Misfit onMisfit_;
    PromptHandler onPrompt_;
};
