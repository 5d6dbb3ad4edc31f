/*
 * Puts a prompt to the editor's input source and returns an answer whose numbers fit in a drawing.
 * A request is built once from the arguments and the pending initGet settings, then asked again
 * until its answer is within reach. The shared editor state supplies the source and the
 * transcript, and it receives the last point accepted.
 */
#include "platform/ed/ask.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "platform/ed/editor_state.h"
#include "platform/ed/host_texts.h"
#include "platform/ed/output.h"
#include "platform/ed/result_codes.h"
#include "platform/ge/drawing_reach.h"

namespace {

constexpr std::size_t kResultTextSize = 512;

InputRequest MakeRequest(InputKind kind, const char* prompt, const double* userBase, bool blankEnds)
{
    EditorState& editor = Editor();
    // Taking the settings also clears them, so they apply to this request alone. Repeats after a
    // refused answer reuse the finished request and so keep its keywords and flags.
    const EditorState::PendingInitGet initGet = std::exchange(editor.initGet, {});
    InputRequest request;
    request.kind = kind;
    request.prompt = prompt ? prompt : "";
    request.keywords = initGet.keywords;
    request.enterAllowed = (initGet.flags & RSG_NONULL) == 0;
    request.blankEnds = blankEnds;
    if (userBase)
        request.base = ZcGePoint3d(userBase[0], userBase[1], userBase[2]);
    return request;
}

// Whether the answer's numbers fit in a drawing; the rest is the command's to judge.
bool WithinReach(const InputAnswer& answer)
{
    switch (answer.kind) {
    case InputAnswer::Kind::Point: return WithinDrawingReach(answer.point);
    case InputAnswer::Kind::Number: return WithinDrawingReach(answer.number);
    case InputAnswer::Kind::Selection:
        // An empty selection passes, as there is no point to refuse.
        return std::ranges::all_of(answer.selection.points,
                                   [](const ZcGePoint3d& p) { return WithinDrawingReach(p); });
    default: return true;
    }
}

InputAnswer AskOnce(const InputRequest& request)
{
    WriteToTranscript(request.prompt);
    EditorState& editor = Editor();
    if (editor.transcript)
        editor.transcript->AwaitAnswer();
    // Without an input source the answer is a cancel, which passes the reach test and so ends the
    // asking loop.
    InputAnswer answer = editor.source ? editor.source->Next(request) : InputAnswer::Cancel();
    if (editor.transcript)
        editor.transcript->Answer(answer.kind == InputAnswer::Kind::Cancel ? HostTextOf(HostText::kCancelled) : answer.echo);
    return answer;
}

InputAnswer AskRequest(const InputRequest& request)
{
    for (;;) {
        InputAnswer answer = AskOnce(request);
        if (!WithinReach(answer)) {
            // Refused here, for every host alike: a drawing cannot hold such numbers.
            ReportCommandError(HostTextOf(HostText::kOutOfReach) + answer.echo + HostTextOf(HostText::kReachRange));
            continue;
        }
        // Set only after the reach test, so a refused point never becomes the last point.
        if (answer.kind == InputAnswer::Kind::Point)
            Editor().lastPoint = answer.point;
        return answer;
    }
}

}  // namespace

InputAnswer Ask(InputKind kind, const char* prompt, const double* userBase, bool blankEnds)
{
    return AskRequest(MakeRequest(kind, prompt, userBase, blankEnds));
}

InputAnswer AskSelection(const char* prompt, std::vector<ZcDbObjectId> selected)
{
    InputRequest request = MakeRequest(InputKind::Selection, prompt, nullptr, false);
    request.selected = std::move(selected);
    return AskRequest(request);
}

void CopyResultText(char* result, const std::string& text)
{
    if (!result)
        return;
    // One byte is kept for the terminator: a text of 600 bytes is cut to 511, and the NUL takes
    // the 512th.
    const std::size_t length = std::min(text.size(), kResultTextSize - 1);
    std::memcpy(result, text.data(), length);
    result[length] = '\0';
}
