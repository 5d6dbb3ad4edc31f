/*
 * Lets a command ask for input with a plain blocking call while the window stays alive. Signals
 * from the canvas and the command line become actions in one queue, and Pump gives them to the
 * open request or, once AwaitCommand was called, sends a typed line out as a command. Next sets up
 * the canvas for the request and runs a nested event loop until Give stores an answer and ends it.
 * Outside Next request_ is null, and actions wait in the queue.
 */
#include "hosts/studio/studio_input_source.h"

#include <QEventLoop>

#include "hosts/studio/command_line.h"
#include "hosts/studio/drawing_canvas.h"
#include "platform/ed/editor.h"
#include "platform/ed/sysvar_table.h"
#include "platform/ed/transcript.h"
#include "platform/ed/typed_answer.h"
#include "platform/ed/ucs.h"
#include "platform/ge/matrix3d.h"

namespace {

ZcGeMatrix3d UserToWorld()
{
    ZcGeMatrix3d userToWorld;
    zcedGetCurrentUCS(userToWorld);
    return userToWorld;
}

// The canvas works in world coordinates and commands in those of the user's coordinate system. A
// pick has no height, so it is taken at world Z 0; the system is read at each conversion, so a
// change between prompts is followed.
ZcGePoint3d ToUser(const ZcGePoint2d& world)
{
    return ZcGePoint3d(world.x, world.y, 0.0).transformBy(UserToWorld().inverse());
}

ZcGePoint2d ToWorld(const ZcGePoint3d& user) { return ZcGePoint3d(user).transformBy(UserToWorld()).to2d(); }

CanvasInput CanvasInputFor(InputKind kind)
{
    switch (kind) {
    case InputKind::Point:
    case InputKind::Distance:
    case InputKind::Angle: return CanvasInput::kPoint;
    case InputKind::EntityPick: return CanvasInput::kEntityPick;
    case InputKind::Selection: return CanvasInput::kSelection;
    case InputKind::Keyword:
    case InputKind::Text: return CanvasInput::kNone;
    }
    return CanvasInput::kNone;
}

// "12.5000,3.0000": a point as the command window shows a pick.
std::string PointEcho(const ZcGePoint3d& p)
{
    return QString("%1,%2").arg(p.x, 0, 'f', 4).arg(p.y, 0, 'f', 4).toStdString();
}

}  // namespace

StudioInputSource::StudioInputSource(DrawingCanvas& canvas, CommandLine& commandLine)
    : canvas_(canvas), commandLine_(commandLine)
{
    using Kind = Action::Kind;
    connect(&commandLine_, &CommandLine::Sent, this, [this](const QString& line) { Queue({.kind = Kind::kTyped, .line = line}); });
    connect(&commandLine_, &CommandLine::Cancelled, this, [this] { Queue({.kind = Kind::kCancel}); });
    connect(&canvas_, &DrawingCanvas::Clicked, this, [this](ZcGePoint2d point) { Queue({.kind = Kind::kClick, .from = point}); });
    connect(&canvas_, &DrawingCanvas::WindowDragged, this, [this](ZcGePoint2d from, ZcGePoint2d to, bool crossing) {
        Queue({.kind = Kind::kWindow, .from = from, .to = to, .crossing = crossing});
    });
    connect(&canvas_, &DrawingCanvas::EnterPressed, this, [this] { Queue({.kind = Kind::kEnter}); });
    connect(&canvas_, &DrawingCanvas::EscapePressed, this, [this] { Queue({.kind = Kind::kCancel}); });
}

void StudioInputSource::Queue(Action action)
{
    queue_.push_back(std::move(action));
    Pump();
}

void StudioInputSource::AwaitCommand()
{
    commandAwaited_ = true;
    Pump();
}

// Goes ahead of anything typed since, and does not pump: the line waits until the next prompt,
// AwaitCommand or queued action.
void StudioInputSource::PutBackCommand(const QString& line)
{
    queue_.push_front({.kind = Action::Kind::kTyped, .line = line});
}

// An open request takes actions until one answers it; an action that does not fit is used up and
// the next is tried. Once answered, the rest stays queued for the next prompt, so input given
// early keeps its order.
void StudioInputSource::Pump()
{
    while (!queue_.empty()) {
        if (request_ && !answer_) {
            const Action action = std::move(queue_.front());
            queue_.pop_front();
            Answer(action);
            continue;
        }
        if (request_ || !commandAwaited_)
            return;
        const Action action = std::move(queue_.front());
        queue_.pop_front();
        // At the command prompt only typing counts: clicks, Enter and Esc on the canvas do nothing.
        if (action.kind == Action::Kind::kTyped) {
            // Cleared before the signal, since a handler may run the command and come back here
            // through Next; later lines would otherwise be sent out as commands too. Each
            // AwaitCommand lets one line through.
            commandAwaited_ = false;
            Q_EMIT CommandEntered(action.line);
            return;
        }
    }
}

void StudioInputSource::Answer(const Action& action)
{
    switch (action.kind) {
    case Action::Kind::kTyped: Typed(action.line); break;
    case Action::Kind::kClick: Clicked(action.from); break;
    case Action::Kind::kWindow: WindowDragged(action.from, action.to, action.crossing); break;
    case Action::Kind::kEnter: EnterPressed(); break;
    case Action::Kind::kCancel: Give(InputAnswer::Cancel()); break;
    }
}

// The request is borrowed: request_ points at the caller's object only until this returns.
InputAnswer StudioInputSource::Next(const InputRequest& request)
{
    request_ = &request;
    answer_.reset();
    QStringList keywords;
    for (const std::string& keyword : request.keywords)
        keywords << QString::fromStdString(keyword);
    commandLine_.SetOffered(keywords, request.kind != InputKind::Text || request.blankEnds);
    canvas_.SetPickBox(HostVariableShort("PICKBOX", 3));
    canvas_.SetSelected(request.selected);
    canvas_.SetInput(CanvasInputFor(request.kind),
                     request.base ? std::optional(ToWorld(*request.base)) : std::nullopt);
    canvas_.DrawingChanged();  // the command may have drawn since the last prompt
    canvas_.HoldPictures(false);
    // Input already queued may answer at once. No loop exists yet, so Give has nothing to quit,
    // and the loop must then not be started: nothing would end it.
    Pump();
    QEventLoop loop;
    loop_ = &loop;
    if (!answer_)
        loop.exec();
    loop_ = nullptr;
    request_ = nullptr;
    canvas_.SetInput(CanvasInput::kNone);
    canvas_.SetSelected({});
    // The command goes on with the drawing: no picture may be read from it meanwhile.
    canvas_.HoldPictures(true);
    // The loop can also end without an answer, as when the application quits; the command then
    // sees a cancel.
    return answer_.value_or(InputAnswer::Cancel());
}

void StudioInputSource::CancelWaiting()
{
    // Emptied first, so that nothing typed ahead answers the prompts that may follow the cancel.
    queue_.clear();
    if (request_)
        Give(InputAnswer::Cancel());
}

void StudioInputSource::Give(InputAnswer answer)
{
    // The first answer stands; later ones are dropped until Next clears it for a new request.
    if (!request_ || answer_)
        return;
    answer_ = std::move(answer);
    if (loop_)
        loop_->quit();
}

void StudioInputSource::Typed(const QString& line)
{
    if (!request_)
        return;
    // A leading apostrophe asks for a command inside the prompt, and the callback gets the line
    // without it. When the callback declines, the whole line is read as an ordinary answer.
    if (line.startsWith('\'') && transparent_ && transparent_(line.mid(1))) {
        AskAgain(line, "");
        return;
    }
    TypedAnswer typed = ReadTypedAnswer(*request_, line.toStdString(), LastPoint());
    if (typed.answer) {
        Give(std::move(*typed.answer));
        return;
    }
    // Typing that does not fit a pick or selection prompt also gets a hint to use the mouse, put
    // before the reason.
    const bool mouseWanted = request_->kind == InputKind::EntityPick || request_->kind == InputKind::Selection;
    AskAgain(line, "\"" + line.toStdString() + "\": " + (mouseWanted ? "pick on the drawing; " : "") + typed.reason);
}

// Writes the prompt again while the request stays open, so the next action is still tried against
// it. The prompt is put on a new line unless it brings its own line break.
void StudioInputSource::AskAgain(const QString& typed, const std::string& reason)
{
    Transcript* transcript = GetTranscript();
    if (!transcript)
        return;
    transcript->Answer(typed.toStdString());
    if (!reason.empty())
        transcript->Write("\n" + reason);
    transcript->Write(request_->prompt.starts_with('\n') ? request_->prompt : "\n" + request_->prompt);
    transcript->AwaitAnswer();
}

void StudioInputSource::Clicked(ZcGePoint2d point)
{
    if (!request_)
        return;
    const ZcGePoint3d user = ToUser(point);
    if (request_->kind == InputKind::Selection) {
        // Each pick answers the prompt; the selection goes on gathering until Enter.
        InputAnswer answer;
        answer.kind = InputAnswer::Kind::Selection;
        answer.selection = {SelectionAnswer::Mode::Points, {user}};
        answer.echo = PointEcho(user);
        Give(std::move(answer));
        return;
    }
    // At keyword and text prompts a click is used up without effect.
    if (request_->kind != InputKind::Point && request_->kind != InputKind::Distance &&
        request_->kind != InputKind::Angle && request_->kind != InputKind::EntityPick)
        return;
    InputAnswer answer;
    // An entity pick is answered with the point as well, not with an entity.
    answer.kind = InputAnswer::Kind::Point;
    answer.point = user;
    answer.echo = PointEcho(user);
    Give(std::move(answer));
}

void StudioInputSource::WindowDragged(ZcGePoint2d from, ZcGePoint2d to, bool crossing)
{
    if (!request_ || request_->kind != InputKind::Selection)
        return;
    InputAnswer answer;
    answer.kind = InputAnswer::Kind::Selection;
    answer.selection.mode = crossing ? SelectionAnswer::Mode::Crossing : SelectionAnswer::Mode::Window;
    // The corners keep the order of the drag; its direction matters only through crossing.
    answer.selection.points = {ToUser(from), ToUser(to)};
    answer.echo = crossing ? "crossing" : "window";
    Give(std::move(answer));
}

void StudioInputSource::EnterPressed()
{
    if (!request_)
        return;
    // Where Enter is not allowed it is dropped without a message and the prompt stays open.
    if (request_->enterAllowed) {
        InputAnswer answer;
        answer.kind = InputAnswer::Kind::Enter;
        Give(std::move(answer));
    }
}
