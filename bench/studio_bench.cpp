// The studio's canvas on the large plan (bench/generate_plan.py, MARVO_BENCH_PLAN, default
// /tmp/plan.dxf): how long until the first picture shows once the plan is open, and how long each
// input frame takes while the user zooms with the wheel and pans with the middle button, with
// the pictures drawn in the background meanwhile; then the studio's own work around a command
// (the time a command takes in the window beyond its own), and its undo and redo. Runs on Qt's
// offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QWheelEvent>

#include "bench/large_plan.h"
#include "hosts/studio/drawing_canvas.h"
#include "hosts/studio/studio_window.h"
#include "platform/db/block_table.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/command_stack.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One input event answered: delivered, and the canvas painted for it.
double FrameTime(DrawingCanvas& canvas, QEvent& event)
{
    const Clock::time_point start = Clock::now();
    QApplication::sendEvent(&canvas, &event);
    canvas.repaint();
    return MillisecondsSince(start);
}

void Report(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-34s median %6.2f ms   95th %6.2f ms   worst %6.2f ms   (%zu frames)\n", what,
                times[times.size() / 2], times[times.size() * 95 / 100], times.back(), times.size());
}

double gCommandMilliseconds = 0;  // what the command itself took, summed

// A command of the least work: one line added to model space.
void AddOneLine()
{
    const Clock::time_point start = Clock::now();
    ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(zcdbWorkingDatabase()->modelSpaceId(), ZcDb::kForWrite);
    auto* line = new ZcDbLine({0, 0, 0}, {gCommandMilliseconds, 10, 0});
    if (modelSpace->appendZcDbEntity(line) == Zcad::eOk)
        line->close();
    else
        delete line;
    gCommandMilliseconds += MillisecondsSince(start);
}

// The window's own work around each command, and the time of undo and redo, typed at its prompt.
void MeasureCommands()
{
    auto document = std::make_unique<StudioDocument>();
    if (const Error error = document->Open(LargePlanPath()); error.failed()) {
        std::printf("%s\n", error.text().c_str());
        return;
    }
    zcedRegCmds()->addCommand("BENCH", "ADDLINE", "ADDLINE", ZCRX_CMD::MODAL, AddOneLine);
    StudioWindow window(std::move(document));
    window.resize(1600, 1000);
    window.show();
    QApplication::processEvents();
    std::vector<double> around, undos, redos;
    for (int i = 0; i < 20; ++i) {
        window.Canvas().WaitForPicture();
        const double commandBefore = gCommandMilliseconds;
        Clock::time_point start = Clock::now();
        window.RunCommand("ADDLINE");
        around.push_back(MillisecondsSince(start) - (gCommandMilliseconds - commandBefore));
        window.Canvas().WaitForPicture();
        start = Clock::now();
        window.RunCommand("U");
        undos.push_back(MillisecondsSince(start));
        window.Canvas().WaitForPicture();
        start = Clock::now();
        window.RunCommand("REDO");
        redos.push_back(MillisecondsSince(start));
    }
    Report("the window around a command:", around);
    Report("undo typed (U), the window's work too:", undos);
    Report("redo typed (REDO), likewise:", redos);
    window.Canvas().WaitForPicture();
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    ZcDbDatabase* plan = LargePlan();
    if (!plan)
        return 1;
    DrawingCanvas canvas;
    canvas.resize(1600, 1000);
    canvas.show();

    Clock::time_point start = Clock::now();
    QEventLoop drawn;
    QObject::connect(&canvas, &DrawingCanvas::PictureDrawn, &drawn, &QEventLoop::quit);
    canvas.SetDrawing(plan);
    const double indexed = MillisecondsSince(start);
    drawn.exec();
    std::printf("first picture of the whole plan: %.0f ms (index %.0f ms)\n", MillisecondsSince(start), indexed);

    const QPointF middle(800, 500);
    std::vector<double> zooms;
    for (int i = 0; i < 60; ++i) {
        const int notches = i < 30 ? 1 : -1;
        const QPointF at = middle + QPointF((i % 7) * 40 - 120, (i % 5) * 30 - 60);
        QWheelEvent wheel(at, canvas.mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        zooms.push_back(FrameTime(canvas, wheel));
        QApplication::processEvents();  // a finished picture is taken in between, as it would be
    }
    Report("zoom with the wheel:", zooms);

    std::vector<double> pans;
    QMouseEvent press(QEvent::MouseButtonPress, middle, canvas.mapToGlobal(middle), Qt::MiddleButton,
                      Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &press);
    for (int i = 1; i <= 120; ++i) {
        const QPointF at = middle + QPointF(i * 3 % 400 - 200, i * 2 % 300 - 150);
        QMouseEvent move(QEvent::MouseMove, at, canvas.mapToGlobal(at), Qt::NoButton, Qt::MiddleButton,
                         Qt::NoModifier);
        pans.push_back(FrameTime(canvas, move));
        QApplication::processEvents();
    }
    Report("pan with the middle button:", pans);
    canvas.WaitForPicture();
    MeasureCommands();
    return 0;
}
