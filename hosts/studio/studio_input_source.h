#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <QObject>

#include "platform/ed/input_source.h"

class CommandLine;
class DrawingCanvas;
class QEventLoop;

// Answers the plug-in's prompts with what the user does in the studio: points clicked on the
// canvas (snapped, ortho), picks, selection windows and clicks, or an answer typed on the command
// line. Each prompt waits in an event loop of its own, so the window lives on meanwhile.
// Whatever the user types or clicks is queued first and handed out in order: to the prompt
// waiting, or as a command line once the command prompt waits, so that nothing typed while a
// command works or the drawing is busy is lost.
class StudioInputSource : public QObject, public InputSource {
    Q_OBJECT

public:
    StudioInputSource(DrawingCanvas& canvas, CommandLine& commandLine);
    InputAnswer Next(const InputRequest& request) override;
    // Cancels the prompt waiting, if one is, and forgets what was typed ahead (the window
    // closes, another drawing opens).
    void CancelWaiting();
    bool Waiting() const { return request_ != nullptr; }
    // The command prompt waits: the next line typed, queued or to come, is a command line.
    void AwaitCommand();
    // A command has started: lines typed from now on wait for its prompts.
    void CommandStarted() { commandAwaited_ = false; }
    // A command line that could not run yet goes back to the front of the queue.
    void PutBackCommand(const QString& line);
    // Runs a transparent command typed at a prompt with a leading "'" ("'Z"); false when the
    // name is no such command. The prompt then waits on.
    void SetTransparentCommands(std::function<bool(const QString& name)> run) { transparent_ = std::move(run); }

Q_SIGNALS:
    // A line typed at the command prompt (empty: Enter, which repeats the last command).
    void CommandEntered(const QString& line);

private:
    // One thing the user did, waiting for its turn.
    struct Action {
        enum class Kind { kTyped, kClick, kWindow, kEnter, kCancel };
        Kind kind;
        QString line = {};
        ZcGePoint2d from = {};
        ZcGePoint2d to = {};
        bool crossing = false;
    };
    void Queue(Action action);
    // Hands the queued actions out for as long as someone waits for them.
    void Pump();
    void Answer(const Action& action);
    void Typed(const QString& line);
    void Clicked(ZcGePoint2d point);
    void WindowDragged(ZcGePoint2d from, ZcGePoint2d to, bool crossing);
    void EnterPressed();
    void Give(InputAnswer answer);
    // The same prompt again after a typed line that was no answer (the reason, when it was wrong).
    void AskAgain(const QString& typed, const std::string& reason);

    DrawingCanvas& canvas_;
    CommandLine& commandLine_;
    const InputRequest* request_ = nullptr;
    QEventLoop* loop_ = nullptr;
    std::optional<InputAnswer> answer_;
    std::deque<Action> queue_;
    std::function<bool(const QString&)> transparent_;
    bool commandAwaited_ = false;
};
