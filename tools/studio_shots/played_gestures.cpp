/*
 * Both wrappers record in dialog_ where the studio waits, post the next gesture with a zero timer,
 * then start the real wait, whose event loop runs the gesture.
 */
#include "tools/studio_shots/played_gestures.h"

#include <QTimer>

void PlayedGestures::PlayNext()
{
    if (queue_.empty()) {
        if (whenDone_)
            QTimer::singleShot(0, whenDone_);
        return;
    }
    QTimer::singleShot(0, queue_.front());
    queue_.pop_front();
}

InputAnswer GesturesAtPrompts::Next(const InputRequest& request)
{
    gestures_.dialog_ = nullptr;
    gestures_.PlayNext();
    return studio_.Next(request);
}

DialogAction GesturesInDialogs::NextAction(const CDialog& dialog)
{
    gestures_.dialog_ = &dialog;
    gestures_.PlayNext();
    return QtDialogDriver::NextAction(dialog);
}
