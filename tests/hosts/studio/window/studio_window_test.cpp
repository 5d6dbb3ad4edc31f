/*
 * Plays a user's mouse and keyboard work on a real studio window and compares the saved drawing
 * with the one a script leaves, or checks the window's history, dialogs and picture. OpenStudio
 * loads a plug-in build, shows the window and puts wrappers around its input source and dialog
 * driver. Each time a command waits, a wrapper schedules the next queued gesture and then lets the
 * studio's own code wait, so the gesture arrives as real input. Gestures therefore have to be
 * queued before the command starts, in the order in which it will ask.
 */
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "hosts/common/plugin_host.h"
#include "hosts/studio/dialogs/qt_dialog_driver.h"
#include "hosts/studio/drawing_canvas.h"
#include "hosts/studio/studio_input_source.h"
#include "hosts/studio/studio_window.h"
#include "platform/ed/editor.h"
#include "platform/script/script_runner.h"
#include "platform/sys/plugin_module.h"
#include "platform/ui/win_types.h"

namespace {

// A view in which each drawing point on a 1/8 grid lies on a whole pixel, so that a click gives
// back the point exactly.
constexpr double kUnitsPerPixel = 0.125;

// Read in binary, so files are compared byte for byte with their line ends. A file that cannot be
// opened gives an empty string.
std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folder is made on demand. All tests write into it, so each uses file names of its own.
std::string TestFile(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(MARVO_BINARY_DIR) / "studio_window";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// The user's gestures, played one each time the studio waits for the user: at a prompt or in a
// dialog. A gesture runs once the wait has begun.
class Gestures {
public:
    void Add(std::function<void()> gesture) { queue_.push_back(std::move(gesture)); }
    void PlayNext()
    {
        if (queue_.empty())
            return;
        // The timer fires only when an event loop runs again, which is after the caller has
        // returned from here and begun to wait. Called directly, the gesture would come before
        // there was a prompt or a dialog to take it. The timer keeps its own copy, so the entry
        // can be removed at once.
        QTimer::singleShot(0, queue_.front());
        queue_.pop_front();
    }
    // An entry leaves the queue when it is scheduled, so this tells that the command has asked
    // often enough to use up every gesture.
    bool Done() const { return queue_.empty(); }

private:
    std::deque<std::function<void()>> queue_;
};

// Stands in front of the studio's input source and hands every request on unchanged, so the answer
// is still read by the studio from its canvas and command line. It only refers to both objects,
// which have to outlive it.
class GesturePrompts : public InputSource {
public:
    GesturePrompts(InputSource& studio, Gestures& gestures) : studio_(studio), gestures_(gestures) {}
    InputAnswer Next(const InputRequest& request) override
    {
        gestures_.PlayNext();
        return studio_.Next(request);
    }

private:
    InputSource& studio_;
    Gestures& gestures_;
};

// The same for dialogs. It shares the queue with the prompts, since a command may go from its
// dialog to picking points and back, and the gestures must keep one common order.
class GestureDialogs : public QtDialogDriver {
public:
    GestureDialogs(QWidget* window, Gestures& gestures) : QtDialogDriver(window), gestures_(gestures) {}
    DialogAction NextAction(const CDialog& dialog) override
    {
        gestures_.PlayNext();
        return QtDialogDriver::NextAction(dialog);
    }

private:
    Gestures& gestures_;
};

// The dialog on screen.
QDialog* ShownDialog()
{
    // Searched anew for each gesture, because the dialog exists only while the command shows it.
    // Null when none is visible.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Finds a control by the object name made from its id, such as "control-8031". The type must fit
// as well: a control of another class with that name gives null, as does having no dialog on
// screen.
template <typename T>
T* Control(int id)
{
    QDialog* dialog = ShownDialog();
    return dialog ? dialog->findChild<T*>(QStringLiteral("control-%1").arg(id)) : nullptr;
}

void ClickButton(int id)
{
    auto* button = Control<QPushButton>(id);
    // On failure this leaves only the helper: the test is marked as failed, while the gesture that
    // called it carries on.
    QVERIFY2(button, qPrintable(QStringLiteral("no button %1").arg(id)));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Chooses a combo box item with the keyboard, as a user does.
void ChooseItem(int id, int index)
{
    auto* combo = Control<QComboBox>(id);
    QVERIFY(combo);
    // Home goes to the first item whatever was chosen before, and each Down moves one further, so
    // index 1 is Home and a single Down.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

void ClickRow(int id, int row)
{
    auto* list = Control<QAbstractItemView>(id);
    QVERIFY(list);
    // The row has to be in view first, or its rectangle would lie outside the part that can be
    // clicked. The rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the list.
    list->scrollTo(list->model()->index(row, 0));
    const QRect bounds = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bounds.center());
}

// A drawing with the plug-in build loaded into it, as the studio starts.
struct StudioAtWork {
    // Members are destroyed from the last to the first, so the two wrappers go before the gestures
    // and the window they refer to. Keep that order when adding members.
    std::unique_ptr<PluginModule> plugin;
    std::unique_ptr<StudioWindow> window;
    Gestures gestures;
    std::unique_ptr<GesturePrompts> prompts;
    std::unique_ptr<GestureDialogs> dialogs;

    // The canvas click at a drawing point, offset by some pixels.
    void ClickAt(double x, double y, int dx = 0, int dy = 0)
    {
        // The conversion to int cuts off fractions, which loses nothing for points on the view's
        // pixel grid: at 0.125 units per pixel the point (10, 0) is exactly 80 pixels right of the
        // origin. A positive dy is further down on the canvas, so a smaller y in the drawing.
        DrawingCanvas& canvas = window->Canvas();
        const ZcGePoint2d point(x, y);
        QTest::mouseClick(&canvas, Qt::LeftButton, {},
                          QPoint(int(canvas.View().PixelX(point)) + dx, int(canvas.View().PixelY(point)) + dy));
    }
    // An empty line sends Enter alone, which ends a prompt for further points.
    void Type(const QString& line)
    {
        QLineEdit* input = window->Commands().Input();
        QTest::keyClicks(input, line);
        QTest::keyClick(input, Qt::Key_Return);
        // A command typed at the prompt starts from the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    std::string SavedAs(const std::string& name)
    {
        const std::string path = TestFile(name);
        // A failed save returns its error text, so the comparison prints the reason. A save that
        // succeeds also clears the modified flag and makes the file the document's own, which
        // matters to checks that follow it.
        const Error error = window->Document().SaveAs(path);
        return error.failed() ? "not saved: " + error.text() : FileText(path);
    }
};

// Returns null when the plan, the plug-in or the window fails, so callers check the result before
// using it. An empty plan keeps the new, empty drawing.
std::unique_ptr<StudioAtWork> OpenStudio(const std::string& plan, const std::string& language = "en",
                                         double unitsPerPixel = kUnitsPerPixel)
{
    auto studio = std::make_unique<StudioAtWork>();
    auto document = std::make_unique<StudioDocument>();
    if (!plan.empty() && document->Open(MARVO_SOURCE_DIR "/" + plan).failed())
        return nullptr;
    // Must come before the window is made, since the document is moved into the window and the
    // local pointer is empty afterwards.
    Expected<std::unique_ptr<PluginModule>> plugin = LoadPlugin(language, document->drawing());
    if (!plugin.ok())
        return nullptr;
    studio->plugin = std::move(*plugin);
    studio->window = std::make_unique<StudioWindow>(std::move(document));
    studio->window->resize(1000, 700);
    studio->window->show();
    // The canvas has to be laid out first: the view set below is worked out from its width and
    // height.
    if (!QTest::qWaitForWindowExposed(studio->window.get()))
        return nullptr;
    DrawingCanvas& canvas = studio->window->Canvas();
    // The centre is shifted by half a pixel where a side is odd. With a width of 801, 400.5 - 400
    // leaves 0.5 pixel, or 0.0625 units at 0.125 per pixel, and the origin falls on pixel 400
    // instead of 400.5. An even side gives 0.
    ViewTransform view = canvas.View();
    // The origin on a whole pixel, whatever the canvas's size.
    view.centre = {(view.width / 2.0 - view.width / 2) * unitsPerPixel, (view.height / 2 - view.height / 2.0) * unitsPerPixel};
    view.unitsPerPixel = unitsPerPixel;
    canvas.SetView(view);
    studio->prompts = std::make_unique<GesturePrompts>(studio->window->Input(), studio->gestures);
    studio->dialogs = std::make_unique<GestureDialogs>(studio->window.get(), studio->gestures);
    // From here on prompts and dialogs go through the wrappers, which play a gesture and pass the
    // request to the studio's own code.
    SetInputSource(studio->prompts.get());
    SetDialogDriver(studio->dialogs.get());
    return studio;
}

// The drawing a script leaves, saved as the studio saves it.
std::string ScriptedResult(const std::string& plan, const std::string& script, const std::string& name)
{
    // Uses a document of its own without a window, and always the English build. A failure comes
    // back as a message in place of the file's text, so the comparison in the test shows what went
    // wrong.
    StudioDocument document;
    if (!plan.empty() && document.Open(MARVO_SOURCE_DIR "/" + plan).failed())
        return "cannot open " + plan;
    Expected<std::unique_ptr<PluginModule>> plugin = LoadPlugin("en", document.drawing());
    if (!plugin.ok())
        return plugin.error().text();
    const ScriptRun run = RunScript(document.drawing(), script);
    const std::string path = TestFile(name);
    if (!run.completed() || document.SaveAs(path).failed())
        return "the script's drawing was not saved";
    return FileText(path);
}

}  // namespace

// Qt Test runs the private slots one after another, and each test opens a studio of its own, so no
// drawing or undo step carries over.
class StudioWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linesDrawnWithTheMouseEqualTheScriptsMarking()
    {
        // The script runs to its end first, and its document and plug-in are gone before the
        // studio opens the same plan. The tests below that compare with a script keep this order.
        const std::string expected = ScriptedResult("examples/sample_road.dxf",
                                                    "M_Linie\n"
                                                    "dialog select 8031 1\n"
                                                    "dialog select 8024 0\n"
                                                    "dialog click 8023\n"
                                                    "pick 10,0\n0,0\n20,0\n10,-1\n10,-8\nenter\n"
                                                    "dialog click 2\n",
                                                    "lines_by_script.dxf");
        auto studio = OpenStudio("examples/sample_road.dxf");
        QVERIFY(studio);
        const std::string before = studio->SavedAs("lines_before.dxf");
        Gestures& g = studio->gestures;
        StudioAtWork& s = *studio;
        // The dialog asks for its next action after each one, so the item, the row and the button
        // are three gestures, matching the script's three dialog lines.
        g.Add([] { ChooseItem(8031, 1); });
        g.Add([] { ClickRow(8024, 0); });
        g.Add([] { ClickButton(8023); });
        // Two pixels down are 0.25 units, so the click lands at (10, -0.25), close enough to pick
        // the axis.
        g.Add([&s] { s.ClickAt(10, 0, 0, 2); });      // the axis, picked a little beside it
        g.Add([&s] { s.ClickAt(0, 0, 3, -2); });      // its end, by the endpoint snap
        // Three pixels up are 0.375 units. The nearest snap has to bring the point back to (20, 0)
        // exactly, or the files would differ.
        g.Add([&s] { s.ClickAt(20, 0, 0, -3); });     // on it, by the nearest snap
        g.Add([&s] { s.Type("10,-1"); });             // the description line, typed
        // Relative to the point before: (10, -1) and then 7 down give the script's 10,-8.
        g.Add([&s] { s.Type("@0,-7"); });
        g.Add([&s] { s.Type(""); });
        g.Add([] { ClickButton(2); });
        // Returns once the command has ended; the gestures are played while it runs. The check
        // after it shows that the command asked for all of them.
        studio->window->RunCommand("M_Linie");
        QVERIFY(g.Done());
        QCOMPARE(studio->SavedAs("lines_by_mouse.dxf"), expected);

        // One undo has to take back everything the command drew, however many points and dialog
        // rounds it took.
        studio->window->Undo();
        QCOMPARE(studio->SavedAs("lines_undone.dxf"), before);
    }

    void islandsDrawnWithTheMouseEqualTheScripts()
    {
        const std::string expected = ScriptedResult("examples/roundabout.dxf",
                                                    "M_Wyspy\ndialog click 1\n20,0\n40,0\n"
                                                    "dialog select 8083 1\ndialog click 1\n0,-20\n0,-40\n"
                                                    "dialog click 2\n",
                                                    "islands_by_script.dxf");
        // The coarser scale keeps (0, -40) on the canvas: 160 pixels below the origin instead of
        // 320, in a window 700 pixels high.
        auto studio = OpenStudio("examples/roundabout.dxf", "en", 0.25);
        QVERIFY(studio);
        StudioAtWork& s = *studio;
        // Off the snaps, a click is the point under the cursor, which the grid puts exactly.
        QTest::keyClick(s.window.get(), Qt::Key_F3);
        QVERIFY(!s.window->Canvas().Snapping());
        const std::string before = s.SavedAs("islands_before.dxf");
        // IDOK and IDCANCEL are the buttons the script clicks as 1 and 2.
        s.gestures.Add([] { ClickButton(IDOK); });
        s.gestures.Add([&s] { s.ClickAt(20, 0); });
        s.gestures.Add([&s] { s.ClickAt(40, 0); });
        // After the first island the dialog comes back, so the second one takes another round of
        // item, button and two points.
        s.gestures.Add([] { ChooseItem(8083, 1); });
        s.gestures.Add([] { ClickButton(IDOK); });
        s.gestures.Add([&s] { s.ClickAt(0, -20); });
        s.gestures.Add([&s] { s.ClickAt(0, -40); });
        s.gestures.Add([] { ClickButton(IDCANCEL); });
        s.window->RunCommand("M_Wyspy");
        QVERIFY(s.gestures.Done());
        QCOMPARE(s.SavedAs("islands_by_mouse.dxf"), expected);
        s.window->Undo();
        QCOMPARE(s.SavedAs("islands_undone.dxf"), before);
        s.window->Redo();
        QCOMPARE(s.SavedAs("islands_redone.dxf"), expected);
    }

    void aBasketCurveDrawnWithTheMouseEqualsTheScripts()
    {
        // With no plan both sides start from a new drawing. The answers are the number 1 and then
        // three points.
        const std::string expected =
            ScriptedResult("", "M_Koszowa\n1\n10,0\n0,0\n0,10\n", "basket_by_script.dxf");
        auto studio = OpenStudio("");
        QVERIFY(studio);
        StudioAtWork& s = *studio;
        const std::string before = s.SavedAs("basket_before.dxf");
        s.gestures.Add([&s] { s.Type("1"); });
        s.gestures.Add([&s] { s.ClickAt(10, 0); });
        s.gestures.Add([&s] { s.ClickAt(0, 0); });
        s.gestures.Add([&s] { s.ClickAt(0, 10); });
        s.window->RunCommand("M_Koszowa");
        QVERIFY(s.gestures.Done());
        QCOMPARE(s.SavedAs("basket_by_mouse.dxf"), expected);
        s.window->Undo();
        QCOMPARE(s.SavedAs("basket_undone.dxf"), before);
    }

    // Picks gather a selection, shown highlighted, until Enter ends it.
    void objectsPickedOneByOneAreErasedAfterEnter()
    {
        const std::string expected = ScriptedResult(
            "examples/sample_road.dxf", "ERASE\nselect points 10,3.5\nselect points 20,-3.5\nenter\n", "erase_by_script.dxf");
        auto studio = OpenStudio("examples/sample_road.dxf");
        QVERIFY(studio);
        StudioAtWork& s = *studio;
        // Two pixels beside the object, 0.25 units, so the pick has to work by its aperture and
        // not only on an exact hit.
        s.gestures.Add([&s] { s.ClickAt(10, 3.5, 0, 2); });
        s.gestures.Add([&s] { s.ClickAt(20, -3.5); });
        // Played at the third wait, when both picks have been counted; the history can be checked
        // here while the selection is still open. The right click then ends it, as Enter does in
        // the script.
        s.gestures.Add([&s] {
            QVERIFY(s.window->Commands().History().contains("1 found, 2 total"));
            QTest::mouseClick(&s.window->Canvas(), Qt::RightButton);
        });
        s.window->RunCommand("ERASE");
        QVERIFY(s.gestures.Done());
        QCOMPARE(s.SavedAs("erase_by_mouse.dxf"), expected);
    }

    void aCancelledPromptDrawsNothingAndLeavesNoUndo()
    {
        auto studio = OpenStudio("examples/sample_road.dxf");
        QVERIFY(studio);
        StudioAtWork& s = *studio;
        const std::string before = s.SavedAs("cancel_before.dxf");
        s.gestures.Add([&s] { s.Type("1"); });
        s.gestures.Add([&s] { s.ClickAt(10, 0); });
        // Comes when the command already has the number and the first point, so there are answers
        // to throw away.
        s.gestures.Add([&s] { QTest::keyClick(&s.window->Canvas(), Qt::Key_Escape); });
        s.window->RunCommand("M_Koszowa");
        QVERIFY(s.gestures.Done());
        // The save above cleared the modified flag, so a flag set now could only come from the
        // cancelled command.
        QVERIFY(!s.window->Document().CanUndo());
        QVERIFY(!s.window->Document().isModified());
        QCOMPARE(s.SavedAs("cancel_after.dxf"), before);
        QVERIFY(s.window->Commands().History().contains("*Cancel*"));
    }

    // A drawing holding block names that differ only in letter case opens, and says so.
    void aDrawingsReadWarningsReachTheCommandLine()
    {
        auto studio = OpenStudio("");
        QVERIFY(studio);
        StudioAtWork& s = *studio;
        // Opened through the window and not the document, because the warnings are to reach the
        // window's command line. The message gives the file, the line and both names.
        QVERIFY(s.window->OpenFile(MARVO_SOURCE_DIR "/tests/platform/dxf/data/r12_names_in_case.dxf"));
        QVERIFY(s.window->Commands().History().contains(
            "r12_names_in_case.dxf:39: the BLOCK_RECORD names 'E-17a_Łeba_' and 'E-17a_łeba_' differ "
            "only in letter case"));
    }

    // Supplies the rows for the test of the same name below, which runs once per row. The last row
    // is a file installed on the system, not one from the source tree, so it may be absent.
    void plansFromOtherProgramsOpenAndShow_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::newRow("ezdxf R12") << MARVO_SOURCE_DIR "/tests/platform/dxf/data/ezdxf_r12.dxf";
        QTest::newRow("R12 with carried entities") << MARVO_SOURCE_DIR "/tests/platform/dxf/data/r12_carried.dxf";
        QTest::newRow("R2000 unmodelled") << MARVO_SOURCE_DIR "/tests/platform/dxf/data/unmodelled_r2000.dxf";
        QTest::newRow("LibreCAD plan") << "/usr/share/librecad/library/plan/vegetation/v21.dxf";
    }

    // Each shows a picture with something on it, and a command still runs on it.
    void plansFromOtherProgramsOpenAndShow()
    {
        QFETCH(QString, plan);
        if (!std::filesystem::exists(plan.toStdString()))
            QSKIP("LibreCAD's library is not installed");
        auto studio = OpenStudio("");
        QVERIFY(studio);
        StudioAtWork& s = *studio;
        QVERIFY(s.window->OpenFile(plan));
        s.window->Canvas().ZoomExtents();
        // The picture is not ready when ZoomExtents returns, so the event loop is kept running
        // until the canvas has finished drawing and holds an image.
        QTRY_VERIFY(!s.window->Canvas().Drawing() && !s.window->Canvas().Picture().image.isNull());
        const CanvasPicture& picture = s.window->Canvas().Picture();
        QVERIFY2(picture.error.isEmpty(), qPrintable(picture.error));
        const QImage image = picture.image;
        // The top left pixel is taken as the background; one sampled pixel of another colour is
        // enough. Every second pixel in both directions is looked at, and the search stops at the
        // first hit.
        bool marked = false;
        for (int y = 0; y < image.height() && !marked; y += 2)
            for (int x = 0; x < image.width() && !marked; x += 2)
                marked = image.pixel(x, y) != image.pixel(0, 0);
        QVERIFY(marked);
        // Typed and not clicked: after ZoomExtents the view no longer keeps drawing points on
        // whole pixels, so a click would not give exact coordinates.
        s.gestures.Add([&s] { s.Type("1"); });
        s.gestures.Add([&s] { s.Type("10,0"); });
        s.gestures.Add([&s] { s.Type("0,0"); });
        s.gestures.Add([&s] { s.Type("0,10"); });
        s.window->RunCommand("M_Koszowa");
        QVERIFY(s.window->Document().CanUndo());
        s.window->Undo();
        // Nothing was saved since the file was opened, so undoing the one command must bring back
        // the unmodified state.
        QVERIFY(!s.window->Document().isModified());
    }

    void typingWhileTheCanvasHasTheKeyboardGoesToTheCommandLine()
    {
        auto studio = OpenStudio("");
        QVERIFY(studio);
        StudioAtWork& s = *studio;
        QString typed;
        s.gestures.Add([&s, &typed] {
            // The key goes to the canvas, yet its text must turn up in the command line. It is
            // read before Enter, which sends the line off.
            QTest::keyClicks(&s.window->Canvas(), "1");
            typed = s.window->Commands().Input()->text();
            QTest::keyClick(s.window->Commands().Input(), Qt::Key_Return);
        });
        s.gestures.Add([&s] { s.ClickAt(10, 0); });
        s.gestures.Add([&s] { s.ClickAt(0, 0); });
        s.gestures.Add([&s] { s.ClickAt(0, 10); });
        s.window->RunCommand("M_Koszowa");
        QVERIFY(s.gestures.Done());
        QCOMPARE(typed, QString("1"));
        QVERIFY(s.window->Document().CanUndo());
    }

    // Typed at full speed while the studio is busy, the keys wait in the window system's queue
    // and arrive all at once: the command, each answer and the undo after it still reach the
    // command line in order, and the drawing is the script's.
    void answersTypedAheadAllReachTheirPrompts()
    {
        // One list serves as both the script and the typing, so the two cannot drift apart. The U
        // takes the curve back and REDO restores it, so the final drawing holds the curve.
        const QStringList lines = {"M_Koszowa", "2", "500,500", "480,500", "480,520", "U", "REDO"};
        const std::string expected = ScriptedResult("examples/sample_road.dxf", lines.join('\n').toStdString() + "\n",
                                                    "typed_ahead_by_script.dxf");
        auto studio = OpenStudio("examples/sample_road.dxf");
        QVERIFY(studio);
        StudioAtWork& s = *studio;
        QLineEdit* input = s.window->Commands().Input();
        for (const QString& line : lines) {
            for (const QChar c : line) {
                // Posting only queues the events, unlike QTest's key clicks, which deliver each
                // one at once. Nothing is handled until the event loop runs below, so all the
                // lines are waiting before the first command starts. Qt deletes posted events
                // itself.
                QCoreApplication::postEvent(input, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(c)));
                QCoreApplication::postEvent(input, new QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c)));
            }
            QCoreApplication::postEvent(input, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        }
        // Runs the event loop until the last line has been carried out and the command prompt is
        // back.
        QTRY_VERIFY(s.window->Commands().History().endsWith("REDO\nCommand: "));
        const QString history = s.window->Commands().History();
        // Each search starts where the line before was found, so the lines must appear in the
        // order typed and not merely somewhere.
        qsizetype at = 0;
        for (const QString& line : lines) {
            at = history.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable(line + " is not in the history:\n" + history));
        }
        QCOMPARE(s.SavedAs("typed_ahead.dxf"), expected);
    }

    void ctrlYRedoes()
    {
        auto studio = OpenStudio("");
        QVERIFY(studio);
        StudioAtWork& s = *studio;
        s.gestures.Add([&s] { s.Type("1"); });
        s.gestures.Add([&s] { s.ClickAt(10, 0); });
        s.gestures.Add([&s] { s.ClickAt(0, 0); });
        s.gestures.Add([&s] { s.ClickAt(0, 10); });
        s.window->RunCommand("M_Koszowa");
        const std::string drawn = s.SavedAs("redo_drawn.dxf");
        // Pressed where the focus is after a command: in the empty command line.
        QLineEdit* input = s.window->Commands().Input();
        input->setFocus();
        // A line edit has an undo and redo of its own for its text. With the focus there, the keys
        // must still act on the drawing.
        QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!s.window->Document().CanUndo());
        QTest::keyClick(input, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(s.SavedAs("redo_again.dxf"), drawn);
    }

    // Typed at the command prompt, U, UNDO n and REDO are the same undo as the Edit menu's, and
    // Z zooms without touching the drawing.
    void typedUndoRedoAndZoomGoThroughTheCommandHost()
    {
        auto studio = OpenStudio("");
        QVERIFY(studio);
        StudioAtWork& s = *studio;
        const std::string empty = s.SavedAs("typed_empty.dxf");
        // Draws two curves, each as one undo step. The last answer is relative to the corner:
        // "@0,10" after "0,30" means (0, 40). The command starts and ends inside the Type call, so
        // the gestures are used up before the next round queues its own.
        for (const char* corner : {"0,0", "0,30"}) {
            s.gestures.Add([&s] { s.Type("1"); });
            s.gestures.Add([&s] { s.Type("10,0"); });
            s.gestures.Add([&s, corner] { s.Type(corner); });
            s.gestures.Add([&s] { s.Type("@0,10"); });
            s.Type("M_Koszowa");
            QVERIFY(s.gestures.Done());
        }
        const std::string both = s.SavedAs("typed_both.dxf");
        // Space ends the command name and then the count, as Enter would.
        QTest::keyClicks(s.window->Commands().Input(), "UNDO 2 ");
        // Delivers the queued start of the command, as Type does after Enter, so the undo is done
        // before the drawing is compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(s.SavedAs("typed_undone.dxf"), empty);
        QVERIFY(s.window->Document().CanRedo());
        // UNDO 2 left two separate steps, so it takes two redos to restore both curves. The second
        // is in small letters, which must work as well. The third finds nothing and has to say so.
        s.Type("REDO");
        s.Type("redo");
        QCOMPARE(s.SavedAs("typed_redone.dxf"), both);
        s.Type("REDO");
        QVERIFY(s.window->Commands().History().contains("Nothing to redo."));
        const double before = s.window->Canvas().View().unitsPerPixel;
        s.Type("Z");
        QVERIFY(s.window->Canvas().View().unitsPerPixel != before);
        QCOMPARE(s.SavedAs("typed_zoomed.dxf"), both);
        QVERIFY(!s.window->Document().CanRedo());

        // 'Z at a prompt zooms, and the prompt waits on for its answer.
        ViewTransform view = s.window->Canvas().View();
        // The view is spoiled on purpose: it was zoomed just before, and zooming again from there
        // might change nothing that could be checked.
        view.unitsPerPixel *= 4;
        s.window->Canvas().SetView(view);
        // Both belong to one gesture, because the zoom does not answer the prompt. The prompt is
        // still open afterwards, and Escape is what ends the MOVE.
        s.gestures.Add([&s] {
            s.Type("'Z");
            QTest::keyClick(s.window->Commands().Input(), Qt::Key_Escape);
        });
        s.window->RunCommand("MOVE");
        QVERIFY(s.gestures.Done());
        QVERIFY(s.window->Canvas().View().unitsPerPixel != view.unitsPerPixel);
        QVERIFY(s.window->Commands().History().contains("'Z"));
    }

    void thePolishBuildShowsItsDialogTexts()
    {
        auto studio = OpenStudio("examples/sample_road.dxf", "pl");
        QVERIFY(studio);
        StudioAtWork& s = *studio;
        // The checks run inside the gesture, as the dialog exists only while the command waits.
        // The last step closes it, so that the command can end.
        s.gestures.Add([] {
            QDialog* dialog = ShownDialog();
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Osie"));
            QCOMPARE(Control<QPushButton>(IDCANCEL)->text(), QString("Zamknij"));
            QCOMPARE(Control<QPushButton>(8023)->text(), QString("Rysuj"));
            auto* destination = Control<QComboBox>(8031);
            QCOMPARE(destination->itemText(1), QString("Projektowany"));
            auto* lines = Control<QAbstractItemView>(8024);
            QCOMPARE(lines->model()->headerData(1, Qt::Horizontal).toString(), QString("Opis"));
            QCOMPARE(lines->model()->index(9, 1).data().toString(), QString("Podwójna ciągła"));
            ClickButton(IDCANCEL);
        });
        s.window->RunCommand("M_Linie");
        QVERIFY(s.gestures.Done());
        // The command line prompt after the command comes in Polish too, not only the dialog.
        QVERIFY(s.window->Commands().History().contains("Polecenie:"));
    }
};

// Makes the QApplication and runs the tests. The moc output is included below because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(StudioWindowTest)
#include "studio_window_test.moc"
