#pragma once

#include <optional>

#include "platform/ed/input_source.h"
#include "platform/script/script_cursor.h"

// Answers prompts from the script: each prompt takes one line, which must be an answer of the
// kind waiting (see ExpectedAnswerText), a keyword of the prompt, "enter" or "esc". The end of
// the script while a prompt waits stops the run. A line that does not fit stops it too, or, in
// a person's session, is reported and the prompt asked again.
class ScriptedInputSource : public InputSource {
public:
    enum class Misfit { kStopRun, kAskAgain };

    explicit ScriptedInputSource(ScriptCursor& cursor, Misfit onMisfit = Misfit::kStopRun)
        : cursor_(cursor), onMisfit_(onMisfit)
    {
    }
    InputAnswer Next(const InputRequest& request) override;

private:
    // The answer of the next line; none when the line does not fit (the cursor has the error).
    std::optional<InputAnswer> Read(const InputRequest& request);
    void AskAgain(const InputRequest& request);

    ScriptCursor& cursor_;
    Misfit onMisfit_;
};
