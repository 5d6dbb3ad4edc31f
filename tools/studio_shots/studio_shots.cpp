/*
 * Drives a live studio window through a fixed script and hands each grabbed picture to a callback.
 * Opening the session loads the plan and plug-in, shows the window and puts the gesture wrappers
 * in place as input source and dialog driver. The plan's picture comes first; after that, gestures
 * are queued before each command starts and play while it waits for input. Gestures can't return
 * errors, so they collect problems as text, which Run turns into one Error. The first error ends
 * the whole script.
 */
#include "tools/studio_shots/studio_shots.h"

#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "hosts/common/plugin_host.h"
#include "hosts/studio/drawing_canvas.h"
#include "hosts/studio/studio_input_source.h"
#include "hosts/studio/studio_window.h"
#include "platform/ed/editor.h"
#include "platform/sys/plugin_module.h"
#include "platform/sys/resources.h"
#include "platform/ui/dialog.h"
#include "platform/ui/win_types.h"
#include "tools/studio_shots/played_gestures.h"

namespace {

constexpr int kPictureWaitMs = 60000;

// The lines dialog's controls used on the way to the stretch pick.
constexpr int kLineList = 8024;
constexpr int kDestinationCombo = 8031;
constexpr int kDrawButton = 8023;

// The dialogs other than the lines dialog, each template once: the board signs share one.
struct DialogScene {
    // Must show its dialog at its first wait: ShootDialog queues a single picture gesture, which
    // fails when no dialog is up.
    const char* command;
    const char* shot;
};
constexpr DialogScene kDialogScenes[] = {
    {"M_Strzalki", "dialog-arrows"},  {"E4", "dialog-board"},          {"M_Swiatla", "dialog-signals"},
    {"M_Wyspy", "dialog-islands"},    {"M_InfoTab", "dialog-info-table"},
};

// The studio open on a plan, its prompts and dialogs answered by played gestures.
class ShotSession {
public:
    // Keeps only a reference, so the function passed in must outlive the session.
    explicit ShotSession(const std::function<void(const StudioShot&)>& taken) : taken_(taken) {}
    ~ShotSession() = default;

    Error Open(const std::string& plan);
    Error ShootPlan();
    Error ShootLines();
    Error ShootDialog(const DialogScene& scene);

private:
    // Runs the command with the gestures added for it; each must have been played.
    Error Run(const char* command);
    void ShootShownDialog(const QString& name);
    void ShootWindow(const QString& name);
    QDialog* ShownDialog();
    template <typename T>
    T* Control(int id);
    void ClickButton(int id);
    // Leaves the command once its pictures are taken, a step each wait: Esc at a prompt, Cancel in
    // a dialog.
    void Leave();
    QPoint PixelOf(double x, double y) const;
    void Fail(const QString& problem) { problems_ << problem; }

    const std::function<void(const StudioShot&)>& taken_;
    // Declared before window_, so that it is destroyed after the window.
    std::unique_ptr<PluginModule> plugin_;
    std::unique_ptr<StudioWindow> window_;
    PlayedGestures gestures_;
    std::unique_ptr<GesturesAtPrompts> prompts_;
    std::unique_ptr<GesturesInDialogs> dialogs_;
    QStringList problems_;
    // Set by the first finished picture and not reset, so ShootPlan also asks the canvas whether
    // it is drawing again.
    bool pictureDrawn_ = false;
};

Error ShotSession::Open(const std::string& plan)
{
    auto document = std::make_unique<StudioDocument>();
    if (const Error error = document->Open(plan); error.failed())
        return error;
    // Needs the document's drawing, so it comes before the document is moved into the window.
    Expected<std::unique_ptr<PluginModule>> plugin = LoadPlugin("en", document->drawing());
    if (!plugin.ok())
        return plugin.error();
    plugin_ = std::move(*plugin);
    window_ = std::make_unique<StudioWindow>(std::move(document));
    // Pictures may be drawn as soon as the window shows.
    QObject::connect(&window_->Canvas(), &DrawingCanvas::PictureDrawn, [this] { pictureDrawn_ = true; });
    window_->resize(kShotWindowSize);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        return Error("the studio's window was not shown");
    prompts_ = std::make_unique<GesturesAtPrompts>(window_->Input(), gestures_);
    dialogs_ = std::make_unique<GesturesInDialogs>(window_.get(), gestures_);
    SetInputSource(prompts_.get());
    SetDialogDriver(dialogs_.get());
    // Covers commands that keep asking after their last gesture: every further wait takes one more
    // step out.
    gestures_.WhenDone([this] { Leave(); });
    return {};
}

Error ShotSession::ShootPlan()
{
    const DrawingCanvas& canvas = window_->Canvas();
    const QDeadlineTimer deadline(kPictureWaitMs);
    // Both conditions count: before the first picture the canvas may not be drawing yet, and after
    // it another may be under way.
    while ((!pictureDrawn_ || canvas.Drawing()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!pictureDrawn_ || canvas.Drawing())
        return Error("the plan was not drawn within a minute");
    ShootWindow("window");
    return {};
}

// Five gestures need five waits: three in the dialog (picture and destination, line row, draw
// button), then two at prompts on the canvas. The order must match the order in which the command
// waits.
Error ShotSession::ShootLines()
{
    gestures_.Add([this] {
        ShootShownDialog("dialog-lines");
        auto* destination = Control<QComboBox>(kDestinationCombo);
        if (!destination)
            return Fail("the lines dialog has no destination list");
        destination->setFocus();
        // Home then Down lands on the second entry, whichever one was current before.
        QTest::keyClick(destination, Qt::Key_Home);
        QTest::keyClick(destination, Qt::Key_Down);
    });
    gestures_.Add([this] {
        auto* lines = Control<QAbstractItemView>(kLineList);
        if (!lines)
            return Fail("the lines dialog has no line list");
        const QRect row = lines->visualRect(lines->model()->index(0, 0));
        // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
        // view itself.
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, row.center());
    });
    gestures_.Add([this] { ClickButton(kDrawButton); });
    gestures_.Add([this] { QTest::mouseClick(&window_->Canvas(), Qt::LeftButton, {}, PixelOf(30, 0)); });
    // The stretch's start: the cursor a little off the axis's end shows the endpoint marker.
    gestures_.Add([this] {
        DrawingCanvas& canvas = window_->Canvas();
        // Widget y grows downwards, so this is 3 pixels right and 3 up: an end at (400, 300) puts
        // the cursor at (403, 297).
        const QPoint at = PixelOf(0, 0) + QPoint(3, -3);
        QMouseEvent move(QEvent::MouseMove, at, canvas.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent returns after the canvas has handled the move, so the grab that follows can
        // show its effect.
        QApplication::sendEvent(&canvas, &move);
        ShootWindow("window-snap");
        Leave();
    });
    return Run("M_Linie");
}

Error ShotSession::ShootDialog(const DialogScene& scene)
{
    gestures_.Add([this, scene] {
        ShootShownDialog(scene.shot);
        Leave();
    });
    return Run(scene.command);
}

// Gestures must be queued before this call. Any left over stay in the queue, but the caller stops
// at the error, so they don't play into a later command.
Error ShotSession::Run(const char* command)
{
    problems_.clear();
    window_->RunCommand(command);
    if (!gestures_.Done())
        problems_ << "it ended before all its pictures were taken";
    if (problems_.isEmpty())
        return {};
    // With the draw button missing, for example: "M_Linie: no button 8023; it ended before all its
    // pictures were taken".
    return Error(std::string(command) + ": " + problems_.join("; ").toStdString());
}

void ShotSession::ShootShownDialog(const QString& name)
{
    QDialog* shown = ShownDialog();
    if (!shown)
        return Fail("no dialog is shown for " + name);
    // Lets pending layout and paint events run before the grab.
    QCoreApplication::processEvents();
    // Dialog() can't be null here, since ShownDialog would then have returned null above.
    taken_({name, shown->grab().toImage(), shown, FindDialogTemplate(gestures_.Dialog()->TemplateId())});
}

void ShotSession::ShootWindow(const QString& name)
{
    taken_({name, window_->grab().toImage(), window_.get(), nullptr});
}

QDialog* ShotSession::ShownDialog()
{
    return gestures_.Dialog() ? dialogs_->Shown(*gestures_.Dialog()) : nullptr;
}

template <typename T>
T* ShotSession::Control(int id)
{
    QDialog* dialog = ShownDialog();
    // Looks the control up by object name, 8031 as "control-8031". The result is also null when
    // the control exists but isn't a T.
    return dialog ? dialog->findChild<T*>(QStringLiteral("control-%1").arg(id)) : nullptr;
}

void ShotSession::ClickButton(int id)
{
    auto* button = Control<QPushButton>(id);
    if (!button) {
        Fail(QStringLiteral("no button %1").arg(id));
        // Closes the dialog all the same, so that the command ends.
        if (QDialog* dialog = ShownDialog())
            dialog->reject();
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

// Takes a single step; a command that then waits again gets the next one through WhenDone.
void ShotSession::Leave()
{
    if (gestures_.Dialog())
        ClickButton(IDCANCEL);
    else
        QTest::keyClick(&window_->Canvas(), Qt::Key_Escape);
}

QPoint ShotSession::PixelOf(double x, double y) const
{
    const ViewTransform& view = window_->Canvas().View();
    const ZcGePoint2d point(x, y);
    // The casts drop the fraction: 412.9 becomes 412.
    return QPoint(int(view.PixelX(point)), int(view.PixelY(point)));
}

}  // namespace

Error TakeStudioShots(const std::string& sourceFolder, const std::function<void(const StudioShot&)>& taken)
{
    ShotSession session(taken);
    if (const Error error = session.Open(sourceFolder + "/examples/sample_road.dxf"); error.failed())
        return error;
    if (const Error error = session.ShootPlan(); error.failed())
        return error;
    if (const Error error = session.ShootLines(); error.failed())
        return error;
    for (const DialogScene& scene : kDialogScenes)
        if (const Error error = session.ShootDialog(scene); error.failed())
            return error;
    return {};
}
