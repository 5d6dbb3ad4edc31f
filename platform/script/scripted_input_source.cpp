#include "platform/script/scripted_input_source.h"

#include "platform/ed/editor.h"
#include "platform/ed/transcript.h"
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

InputAnswer PointAnswer(const ZcGePoint3d& point, const ScriptLine& line)
{
    InputAnswer answer = Answer(InputAnswer::Kind::Point, line);
    answer.point = point;
    return answer;
}

// The value a line gives for the kind of prompt, none when it gives none.
std::optional<InputAnswer> ValueAnswer(const InputRequest& request, const ScriptLine& line)
{
    const std::vector<std::string> words = SplitWords(line.text);
    switch (request.kind) {
    case InputKind::Text: {
        InputAnswer answer = Answer(InputAnswer::Kind::Text, line);
        answer.text = line.text;
        return answer;
    }
    case InputKind::Point:
        if (const auto point = ParsePoint(line.text))
            return PointAnswer(*point, line);
        return std::nullopt;
    case InputKind::Distance:
        if (const auto number = ParseNumber(line.text)) {
            InputAnswer answer = Answer(InputAnswer::Kind::Number, line);
            answer.number = *number;
            return answer;
        }
        // A point: the distance to the base, or the first of two points.
        if (const auto point = ParsePoint(line.text))
            return PointAnswer(*point, line);
        return std::nullopt;
    case InputKind::EntityPick:
        if (words.size() == 2 && words[0] == "pick")
            if (const auto point = ParsePoint(words[1]))
                return PointAnswer(*point, line);
        return std::nullopt;
    case InputKind::Selection:
        if (words.size() >= 2 && words[0] == "select")
            if (auto selection = ParseSelection({words.begin() + 1, words.end()})) {
                InputAnswer answer = Answer(InputAnswer::Kind::Selection, line);
                answer.selection = std::move(*selection);
                return answer;
            }
        return std::nullopt;
    case InputKind::Keyword: return std::nullopt;
    }
    return std::nullopt;
}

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
    if (!line) {
        cursor_.Fail("the script ended while " + Waiting(request) + " was waiting: " + ExpectedAnswers(request));
        return InputAnswer::Cancel();
    }
    if (line->text == "esc")
        return Answer(InputAnswer::Kind::Cancel, *line);
    if (line->text == "enter" && request.enterAllowed)
        return Answer(InputAnswer::Kind::Enter, {});  // the window shows no text for Enter
    if (line->text.starts_with("dialog ")) {
        cursor_.Reject(*line, Waiting(request), "no dialog is open");
        return std::nullopt;
    }
    if (request.kind != InputKind::Text)
        if (auto answer = KeywordAnswer(request, *line))
            return *answer;
    if (auto answer = ValueAnswer(request, *line))
        return *answer;
    cursor_.Reject(*line, Waiting(request), ExpectedAnswers(request));
    return std::nullopt;
}

std::string ExpectedAnswers(const InputRequest& request)
{
    std::string text = std::string("expected ") + ExpectedAnswerText(request.kind);
    if (!request.keywords.empty()) {
        text += request.kind == InputKind::Keyword ? " of " : " or a keyword of ";
        for (std::size_t i = 0; i < request.keywords.size(); ++i)
            text += (i ? "/" : "") + request.keywords[i];
    }
    if (request.enterAllowed)
        text += ", enter or esc";
    else
        text += " or esc";
    return text;
}
