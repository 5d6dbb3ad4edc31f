#pragma once

#include <deque>
#include <functional>

#include "hosts/studio/dialogs/qt_dialog_driver.h"
#include "platform/ed/input_source.h"

// The user's gestures, played one each time the studio waits for the user: at a prompt or in a
// dialog. A gesture runs once the wait has begun, so what it shows is what the user sees.
class PlayedGestures {
public:
    void Add(std::function<void()> gesture) { queue_.push_back(std::move(gesture)); }
    // What is done at each wait once all gestures have been played.
    void WhenDone(std::function<void()> gesture) { whenDone_ = std::move(gesture); }
    void PlayNext();
    bool Done() const { return queue_.empty(); }
    // The dialog waiting for the user, while a gesture plays in it.
    const CDialog* Dialog() const { return dialog_; }

private:
    friend class GesturesAtPrompts;
    friend class GesturesInDialogs;

    std::deque<std::function<void()>> queue_;
    std::function<void()> whenDone_;
    const CDialog* dialog_ = nullptr;
};

class GesturesAtPrompts : public InputSource {
public:
    GesturesAtPrompts(InputSource& studio, PlayedGestures& gestures) : studio_(studio), gestures_(gestures) {}
    InputAnswer Next(const InputRequest& request) override;

private:
    InputSource& studio_;
    PlayedGestures& gestures_;
};

class GesturesInDialogs : public QtDialogDriver {
public:
    GesturesInDialogs(QWidget* window, PlayedGestures& gestures) : QtDialogDriver(window), gestures_(gestures) {}
    DialogAction NextAction(const CDialog& dialog) override;

private:
    PlayedGestures& gestures_;
};
