/*
 * Answers each prompt from the next line of the script. Next calls Read until there is an answer;
 * Read leaves the error of an unfit line in the cursor, and Next then either cancels the prompt or
 * has AskAgain print the error and repeat the prompt. Read first deals with the words that do not
 * depend on the kind of prompt, then splits: picks and selections take a keyword or a mouse line,
 * and other prompts go through ReadTypedAnswer.
 */
#include "platform/script/scripted_input_source.h"

#include "platform/ed/editor.h"
#include "platform/ed/transcript.h"
#include "platform/ed/typed_answer.h"
#include "platform/script/script_values.h"

namespace {

std::string Waiting(const InputRequest& request) { return "the prompt " + QuotedPrompt(request.prompt); }

InputAnswer Answer(InputAnswer::Kind kind, const ScriptLine& line)
{
    InputAnswer answer;
    answer.kind = kind;
    answer.echo = line.text;
    return answer;
}

// A pick or a selection: the script's own words for what a person does with the mouse.
std::optional<InputAnswer> MouseAnswer(const InputRequest& request, const ScriptLine& line)
{
    const std::vector<std::string> words = SplitWords(line.text);
    if (request.kind == InputKind::EntityPick && words.size() == 2 && words[0] == "pick")
        if (const auto point = ParsePoint(words[1])) {
            InputAnswer answer = Answer(InputAnswer::Kind::Point, line);
            answer.point = *point;
            return answer;
        }
    if (request.kind == InputKind::Selection && words.size() >= 2 && words[0] == "select")
        if (auto selection = ParseSelection({words.begin() + 1, words.end()})) {
            InputAnswer answer = Answer(InputAnswer::Kind::Selection, line);
            answer.selection = std::move(*selection);
            return answer;
        }
    return std::nullopt;
}

// The answer carries the keyword as MatchKeyword returns it, while the echo stays as the line was
// typed.
std::optional<InputAnswer> KeywordAnswer(const InputRequest& request, const ScriptLine& line)
{
    const std::optional<std::string> keyword = MatchKeyword(request.keywords, line.text);
    if (!keyword)
        return std::nullopt;
    InputAnswer answer = Answer(InputAnswer::Kind::Text, line);
    answer.text = *keyword;
    return answer;
}

}  // namespace

InputAnswer ScriptedInputSource::Next(const InputRequest& request)
{
    // Outside the loop, so a prompt asked again after a misfit is not announced twice.
    if (onPrompt_)
        onPrompt_(request);
    while (true) {
        if (std::optional<InputAnswer> answer = Read(request))
            return *answer;
        if (onMisfit_ == Misfit::kStopRun)
            return InputAnswer::Cancel();
        AskAgain(request);
    }
}

// The line typed is on the screen already; what was wrong with it follows, then the prompt.
void ScriptedInputSource::AskAgain(const InputRequest& request)
{
    // Copied before it is cleared, and cleared before the early return, so that the session goes
    // on even without a transcript.
    const std::string error = cursor_.Error();
    cursor_.ClearError();
    Transcript* transcript = GetTranscript();
    if (!transcript)
        return;
    transcript->Answer("");
    transcript->Write("\n" + error);
    transcript->Write(request.prompt.starts_with('\n') ? request.prompt : "\n" + request.prompt);
    transcript->AwaitAnswer();
}

std::optional<InputAnswer> ScriptedInputSource::Read(const InputRequest& request)
{
    const std::optional<ScriptLine> line = cursor_.Take();
    // Gives a Cancel and not an empty result, which Next would take for a misfit and, in a
    // session, ask again with no line left.
    if (!line) {
        cursor_.Fail("the script ended while " + Waiting(request) + " was waiting: " + ExpectedAnswers(request));
        return InputAnswer::Cancel();
    }
    if (line->text == "esc")
        return Answer(InputAnswer::Kind::Cancel, *line);
    // Where Enter is not allowed, the word goes on to be read like any other line.
    if (line->text == "enter" && request.enterAllowed)
        return Answer(InputAnswer::Kind::Enter, {});  // the window shows no text for Enter
    // Caught before the typed answers, or a prompt for text could take a stray dialog line as its
    // text.
    if (line->text.starts_with("dialog ")) {
        cursor_.Reject(*line, Waiting(request), "no dialog is open");
        return std::nullopt;
    }
    if (request.kind == InputKind::EntityPick || request.kind == InputKind::Selection) {
        if (auto answer = KeywordAnswer(request, *line))
            return *answer;
        if (auto answer = MouseAnswer(request, *line))
            return *answer;
        cursor_.Reject(*line, Waiting(request), ExpectedAnswers(request));
        return std::nullopt;
    }
    // What a person types at the prompt, read as every host reads it.
    TypedAnswer typed = ReadTypedAnswer(request, line->text, LastPoint());
    if (!typed.answer)
        cursor_.Reject(*line, Waiting(request), typed.reason);
    return std::move(typed.answer);
}
