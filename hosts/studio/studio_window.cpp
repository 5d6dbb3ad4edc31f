#include "hosts/studio/studio_window.h"

#include <map>

#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "hosts/studio/drawing_canvas.h"
#include "hosts/studio/studio_input_source.h"
#include "platform/db/database.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/editor.h"
#include "platform/ed/host_texts.h"

StudioWindow::StudioWindow(std::unique_ptr<ZcDbDatabase> drawing, std::string path)
    : drawing_(std::move(drawing)),
      path_(std::move(path)),
      canvas_(new DrawingCanvas(this)),
      commandLine_(new CommandLine(this)),
      coordinates_(new QLabel(this)),
      transcript_(*commandLine_),
      input_(std::make_unique<StudioInputSource>(*canvas_, *commandLine_))
{
    setCentralWidget(canvas_);
    auto* dock = new QDockWidget(tr("Command line"), this);
    dock->setObjectName("command-line-dock");
    dock->setWidget(commandLine_);
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    coordinates_->setObjectName("coordinates");
    coordinates_->setMinimumWidth(260);
    statusBar()->addPermanentWidget(coordinates_);
    connect(canvas_, &DrawingCanvas::CursorMoved, this, [this](ZcGePoint2d p) {
        coordinates_->setText(QString("%1, %2").arg(p.x, 0, 'f', 4).arg(p.y, 0, 'f', 4));
    });
    connect(canvas_, &DrawingCanvas::ViewChanged, this,
            [this] { SetViewUnitsPerPixel(canvas_->View().unitsPerPixel); });
    connect(commandLine_, &CommandLine::Sent, this, &StudioWindow::CommandTyped);

    zcdbSetWorkingDatabase(drawing_.get());
    SetInputSource(input_.get());
    SetTranscript(&transcript_);
    BuildMenus();
    ShowTitle();
    resize(1200, 800);
    canvas_->SetDrawing(drawing_.get());
    ShowCommandPrompt();
    commandLine_->setFocus();
}

StudioWindow::~StudioWindow()
{
    canvas_->WaitForPicture();
    SetTranscript(nullptr);
    SetInputSource(nullptr);
}

void StudioWindow::BuildMenus()
{
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(tr("Zoom &extents"), QKeySequence(Qt::Key_Home), canvas_, &DrawingCanvas::ZoomExtents);
    view->addAction(tr("Zoom &in"), QKeySequence::ZoomIn, canvas_, [this] { canvas_->ZoomBy(2.0); });
    view->addAction(tr("Zoom &out"), QKeySequence::ZoomOut, canvas_, [this] { canvas_->ZoomBy(0.5); });
    view->addSeparator();
    QAction* snaps = view->addAction(tr("Object &snaps"), QKeySequence(Qt::Key_F3), canvas_,
                                     [this](bool on) { canvas_->SetSnapping(on); });
    snaps->setCheckable(true);
    snaps->setChecked(canvas_->Snapping());
    QAction* ortho = view->addAction(tr("&Ortho"), QKeySequence(Qt::Key_F8), canvas_,
                                     [this](bool on) { canvas_->SetOrtho(on); });
    ortho->setCheckable(true);
    QMenu* commands = menuBar()->addMenu(tr("&Marvo"));
    QToolBar* toolbar = addToolBar(tr("Marvo"));
    toolbar->setObjectName("plugin-toolbar");
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AddPluginCommands(*commands, *toolbar);
}

void StudioWindow::AddPluginCommands(QMenu& menu, QToolBar& toolbar)
{
    for (const ZcEdCommand* command : zcedRegCmds()->commands()) {
        const QString name = QString::fromStdString(command->globalName);
        QAction* action = menu.addAction(name, this, [this, name] { RunCommand(name); });
        action->setObjectName("command-" + name);
        toolbar.addAction(action);
        commandActions_ << action;
    }
}

void StudioWindow::ShowCommandPrompt()
{
    transcript_.Write(HostTextOf(HostText::kCommandPrompt));
    transcript_.AwaitAnswer();
    QStringList names;
    for (const ZcEdCommand* command : zcedRegCmds()->commands())
        names << QString::fromStdString(command->globalName);
    commandLine_->SetOffered(names, true);
}

void StudioWindow::ShowTitle()
{
    const QString name = path_.empty() ? tr("New drawing") : QString::fromStdString(path_);
    setWindowTitle(name + " - Marvo Studio");
}

void StudioWindow::CommandTyped(const QString& line)
{
    if (running_ || input_->Waiting())
        return;
    // Enter or Space on an empty line repeats the last command, as in every CAD program.
    RunCommand(line.isEmpty() ? lastCommand_ : line);
}

void StudioWindow::RunCommand(const QString& name)
{
    if (running_ || input_->Waiting())
        return;
    transcript_.Answer(name.toStdString());
    if (name.isEmpty()) {
        ShowCommandPrompt();
        return;
    }
    const ZcEdCommand* command = zcedRegCmds()->lookupCmd(name.toStdString().c_str());
    if (!command) {
        transcript_.Write(HostTextOf(HostText::kUnknownCommand) + ("\"" + name.toStdString() + "\""));
        ShowCommandPrompt();
        return;
    }
    running_ = true;
    lastCommand_ = QString::fromStdString(command->globalName);
    for (QAction* action : commandActions_)
        action->setEnabled(false);
    canvas_->WaitForPicture();
    command->function();
    running_ = false;
    for (QAction* action : commandActions_)
        action->setEnabled(true);
    canvas_->Redraw();
    ShowCommandPrompt();
}

void StudioWindow::closeEvent(QCloseEvent* event)
{
    if (running_) {
        // The command ends first; the window closes when the user asks again.
        input_->CancelWaiting();
        event->ignore();
        return;
    }
    event->accept();
}
