#pragma once

#include "platform/ed/input_source.h"
#include "platform/script/script_cursor.h"

// Answers prompts from the script: each prompt takes one line, which must be an answer of the
// kind waiting (see ExpectedAnswerText), a keyword of the prompt, "enter" or "esc". A line that
// does not fit stops the run, and so does the end of the script while a prompt waits.
class ScriptedInputSource : public InputSource {
public:
    explicit ScriptedInputSource(ScriptCursor& cursor) : cursor_(cursor) {}
    InputAnswer Next(const InputRequest& request) override;

private:
    ScriptCursor& cursor_;
};
