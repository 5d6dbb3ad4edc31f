#pragma once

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
class StudioInputSource : public QObject, public InputSource {
    Q_OBJECT

public:
    StudioInputSource(DrawingCanvas& canvas, CommandLine& commandLine);
    InputAnswer Next(const InputRequest& request) override;
    // Cancels the prompt waiting, if one is (the window closes, another drawing opens).
    void CancelWaiting();
    bool Waiting() const { return request_ != nullptr; }

private:
    void Typed(const QString& line);
    void Clicked(ZcGePoint2d point);
    void WindowDragged(ZcGePoint2d from, ZcGePoint2d to, bool crossing);
    void EnterPressed();
    void Give(InputAnswer answer);

    DrawingCanvas& canvas_;
    CommandLine& commandLine_;
    const InputRequest* request_ = nullptr;
    QEventLoop* loop_ = nullptr;
    std::optional<InputAnswer> answer_;
    std::vector<ZcGePoint3d> selectionPoints_;    // objects clicked while selecting
};
