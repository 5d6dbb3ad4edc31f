/*
 * Ties the studio's parts together: it builds the widgets and menus, sends command lines to the
 * document's command host and brings the screen up to date afterwards. A typed line arrives from
 * the input source through a queued signal at CommandTyped, while menu and toolbar commands call
 * RunCommand directly. While a command runs, running_ is set, the actions in busyDisabled_ are off
 * and the canvas holds its pictures. Opening a file or switching a layer waits for the current
 * picture first, because the picture reads the drawing being changed. DrawingReplaced then
 * refreshes the canvas, the layer list, the title and the undo state together.
 */
#include "hosts/studio/studio_window.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>

#include "commands/built_in_commands.h"
#include "hosts/studio/dialogs/qt_dialog_driver.h"
#include "hosts/studio/drawing_canvas.h"
#include "hosts/studio/layer_list.h"
#include "hosts/studio/studio_input_source.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/editor.h"
#include "platform/ed/host_texts.h"

namespace {

const QString kDrawingFilter = QObject::tr("Drawings (*.dxf *.DXF);;All files (*)");

// The features leave out DockWidgetClosable, so the user can move or float a dock but has no
// button to close the command line or the layers.
QDockWidget* Dock(const QString& title, const QString& name, QWidget* content, QMainWindow* window)
{
    auto* dock = new QDockWidget(title, window);
    dock->setObjectName(name);
    dock->setWidget(content);
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    return dock;
}

}  // namespace

// The initializers lean on each other: the transcript and the input source need the canvas and
// command line, and host_ needs the document, input, transcript and dialogs. Members are built in
// the order the header declares them, so a change of order there can hand out something not yet
// built.
StudioWindow::StudioWindow(std::unique_ptr<StudioDocument> document)
    : document_(std::move(document)),
      canvas_(new DrawingCanvas(this)),
      commandLine_(new CommandLine(this)),
      layers_(new LayerList(this)),
      coordinates_(new QLabel(this)),
      transcript_(*commandLine_),
      input_(std::make_unique<StudioInputSource>(*canvas_, *commandLine_)),
      dialogs_(std::make_unique<QtDialogDriver>(this)),
      host_({document_->drawing(), *input_, transcript_, *dialogs_, document_->Commands()})
{
    setCentralWidget(canvas_);
    addDockWidget(Qt::BottomDockWidgetArea, Dock(tr("Command line"), "command-line-dock", commandLine_, this));
    addDockWidget(Qt::RightDockWidgetArea, Dock(tr("Layers"), "layer-dock", layers_, this));
    coordinates_->setObjectName("coordinates");
    coordinates_->setMinimumWidth(260);
    statusBar()->addPermanentWidget(coordinates_);
    connect(canvas_, &DrawingCanvas::CursorMoved, this, [this](ZcGePoint2d p) {
        coordinates_->setText(QString("%1, %2").arg(p.x, 0, 'f', 4).arg(p.y, 0, 'f', 4));
    });
    connect(canvas_, &DrawingCanvas::ViewChanged, this,
            [this] { SetViewUnitsPerPixel(canvas_->View().unitsPerPixel); });
    // Queued: a typed-ahead command starts from the event loop, not inside the one before it.
    connect(input_.get(), &StudioInputSource::CommandEntered, this, &StudioWindow::CommandTyped,
            Qt::QueuedConnection);
    // Keys pressed over the canvas land in the command line's input. The focus moves along with
    // them, so the keys that follow go there directly.
    connect(canvas_, &DrawingCanvas::Typed, this, [this](const QString& text) {
        commandLine_->setFocus();
        commandLine_->Input()->insert(text);
    });
    // The picture being drawn has to end before the layer changes under it. The refresh runs after
    // a failed switch too, so the list is filled again from the drawing and not from what was
    // clicked.
    connect(layers_, &LayerList::LayerSwitched, this, [this](const QString& name, bool on) {
        canvas_->WaitForPicture();
        Report(document_->SetLayerOn(name.toStdString(), on));
        DrawingReplaced(true);
    });

    RegisterBuiltInCommands();
    for (const char* zoom : {"ZOOM", "Z"})
        document_->Commands().AddTransparentCommand(zoom, [this] { canvas_->ZoomExtents(); });
    // Gives true only for a transparent command that also ran to its end. An ordinary command name
    // typed this way at a prompt is looked up but not run, so no second command starts inside the
    // first.
    input_->SetTransparentCommands([this](const QString& name) {
        CommandHost& commands = document_->Commands();
        return commands.LookUp(name.toStdString()) == CommandHost::Kind::kTransparent &&
               commands.Run(name.toStdString()) == CommandHost::Outcome::kDone;
    });
    // The menus come before the first DrawingReplaced, because ShowState uses undo_ and redo_,
    // which are null until BuildEditMenu has made them. The built-in commands are registered
    // earlier still, and AddPluginCommands skips them by their group.
    BuildMenus();
    resize(1280, 820);
    DrawingReplaced(false);
    ShowReadWarnings();
    ShowCommandPrompt();
    commandLine_->setFocus();
}

// The canvas is a child widget and goes only with the base class, after document_ has been
// destroyed. Waiting here keeps a picture still being drawn from reading a drawing that is gone.
StudioWindow::~StudioWindow() { canvas_->WaitForPicture(); }

void StudioWindow::BuildMenus()
{
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu();
    AddPluginCommands();
}

// Actions put in busyDisabled_ are switched off while a command runs. Quit stays out of the list,
// since closeEvent deals with a running command itself.
void StudioWindow::BuildFileMenu()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    busyDisabled_ << file->addAction(tr("&Open..."), QKeySequence::Open, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr("Open drawing"), {}, kDrawingFilter);
        if (!path.isEmpty())
            OpenFile(path);
    });
    busyDisabled_ << file->addAction(tr("&Save"), QKeySequence::Save, this, [this] { Save(); });
    busyDisabled_ << file->addAction(tr("Save &as..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, tr("Save drawing as"), {}, kDrawingFilter);
        if (!path.isEmpty())
            SaveAs(path);
    });
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);
}

void StudioWindow::BuildEditMenu()
{
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    undo_ = edit->addAction(tr("&Undo"), QKeySequence::Undo, this, &StudioWindow::Undo);
    redo_ = edit->addAction(tr("&Redo"), this, &StudioWindow::Redo);
    // Ctrl+Y as on Windows, and the desktop's own key where it has one.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // The check avoids listing Ctrl+Y twice where the desktop already binds it. Put in front, it
    // is the primary shortcut, the one the menu shows.
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys.prepend(QKeySequence(Qt::CTRL | Qt::Key_Y));
    redo_->setShortcuts(redoKeys);
    edit->addSeparator();
    busyDisabled_ << undo_ << redo_;
    busyDisabled_ << edit->addAction(tr("&Erase"), QKeySequence::Delete, this, [this] { RunCommand("ERASE"); });
    busyDisabled_ << edit->addAction(tr("&Move"), this, [this] { RunCommand("MOVE"); });
}

// None of these actions join busyDisabled_, so the user can zoom and switch snaps or ortho while a
// command waits for a point.
void StudioWindow::BuildViewMenu()
{
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(tr("Zoom &extents"), QKeySequence(Qt::Key_Home), canvas_, &DrawingCanvas::ZoomExtents);
    view->addAction(tr("Zoom &in"), QKeySequence::ZoomIn, canvas_, [this] { canvas_->ZoomBy(2.0); });
    view->addAction(tr("Zoom &out"), QKeySequence::ZoomOut, canvas_, [this] { canvas_->ZoomBy(0.5); });
    view->addSeparator();
    QAction* snaps = view->addAction(tr("Object &snaps"), QKeySequence(Qt::Key_F3), canvas_,
                                     [this](bool on) { canvas_->SetSnapping(on); });
    snaps->setCheckable(true);
    // The tick starts from the canvas's own state. setChecked does not emit triggered, so this
    // line does not call SetSnapping back.
    snaps->setChecked(canvas_->Snapping());
    QAction* ortho = view->addAction(tr("&Ortho"), QKeySequence(Qt::Key_F8), canvas_,
                                     [this](bool on) { canvas_->SetOrtho(on); });
    ortho->setCheckable(true);
}

void StudioWindow::AddPluginCommands()
{
    // Both are made at the first plug-in command found, so without one no empty menu or toolbar
    // appears. They take their title from that command's group, and commands found later join
    // them.
    QMenu* menu = nullptr;
    QToolBar* toolbar = nullptr;
    for (const ZcEdCommand* command : zcedRegCmds()->commands()) {
        if (command->groupName == kBuiltInCommandGroup)
            continue;
        const QString group = QString::fromStdString(command->groupName);
        if (!menu) {
            menu = menuBar()->addMenu(group);
            toolbar = addToolBar(group);
            toolbar->setObjectName("plugin-toolbar");
            toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        }
        const QString name = QString::fromStdString(command->globalName);
        // The name is captured by value, as the action outlives this turn of the loop.
        QAction* action = menu->addAction(name, this, [this, name] { RunCommand(name); });
        action->setObjectName("command-" + name);
        toolbar->addAction(action);
        busyDisabled_ << action;
    }
}

// Ends each round of the command prompt. AwaitCommand comes last because it may release a line
// typed ahead; the prompt text and the offered names are then already in place. The queued
// connection lets the caller return before that line runs.
void StudioWindow::ShowCommandPrompt()
{
    transcript_.Write(HostTextOf(HostText::kCommandPrompt));
    transcript_.AwaitAnswer();
    QStringList names;
    for (const std::string& name : document_->Commands().CommandNames())
        names << QString::fromStdString(name);
    commandLine_->SetOffered(names, true);
    input_->AwaitCommand();
}

// Also called when the same drawing has only changed: keepView is true then, and false for the
// first drawing or one just opened.
void StudioWindow::DrawingReplaced(bool keepView)
{
    canvas_->SetDrawing(&document_->drawing(), keepView);
    layers_->ShowLayers(document_->drawing());
    ShowState();
}

// An unsaved drawing without a path shows as "New drawing *". Undo and redo need both an idle
// window and a step to take, so this has to run again whenever running_ or the document changes.
void StudioWindow::ShowState()
{
    const QString name = document_->path().empty() ? tr("New drawing") : QString::fromStdString(document_->path());
    setWindowTitle(name + (document_->isModified() ? " *" : "") + " - Marvo Studio");
    undo_->setEnabled(!running_ && document_->CanUndo());
    redo_->setEnabled(!running_ && document_->CanRedo());
}

void StudioWindow::Report(const Error& error)
{
    // The leading line break sets the message apart from a prompt already standing on the line.
    if (error.failed())
        transcript_.Write("\n" + error.text());
}

void StudioWindow::ShowReadWarnings()
{
    for (const std::string& warning : document_->drawing().readWarnings())
        transcript_.Write("\n" + warning);
}

// The signal is queued, so the window's state may have changed between the typing and this call;
// that is why it is checked again here.
void StudioWindow::CommandTyped(const QString& line)
{
    // A command started from the menu meanwhile: the line waits for the prompt after it.
    if (running_ || input_->Waiting()) {
        input_->PutBackCommand(line);
        return;
    }
    // Enter or Space on an empty line repeats the last command, as in every CAD program.
    RunCommand(line.isEmpty() ? lastCommand_ : line);
}

// Returns only when the command has ended, although its prompts run event loops meanwhile and
// other slots can be called during that time. A call that arrives while a command runs or a prompt
// waits is dropped without a message; CommandTyped puts its line back in the queue before it would
// come to that.
void StudioWindow::RunCommand(const QString& line)
{
    if (running_ || input_->Waiting())
        return;
    // Has to precede Run: lines typed from here on are answers to the command's prompts and no
    // longer command lines.
    input_->CommandStarted();
    transcript_.Answer(line.toStdString());
    CommandHost& commands = document_->Commands();
    // Takes the first word and skips leading spaces: "  MOVE x" gives "MOVE". Only this name is
    // remembered, so Enter repeats the command without the rest of its line.
    const QString name = line.section(' ', 0, 0, QString::SectionSkipEmpty);
    const CommandHost::Kind kind = commands.LookUp(name.toStdString());
    // A transparent command leaves lastCommand_ alone and locks nothing, so Enter after a zoom
    // still repeats the command before it.
    if (kind == CommandHost::Kind::kTransparent) {
        commands.Run(line.toStdString());
        ShowCommandPrompt();
        return;
    }
    // An unknown name does not become the last command, and with running_ still false the refresh
    // below is skipped too.
    if (kind != CommandHost::Kind::kUnknown) {
        lastCommand_ = name;
        running_ = true;
        for (QAction* action : busyDisabled_)
            action->setEnabled(false);
        // No picture reads the drawing while the command or the undo changes it.
        canvas_->HoldPictures(true);
    }
    // A blank line is not run and not reported as unknown; it just gets a new prompt.
    if (!line.trimmed().isEmpty() && commands.Run(line.toStdString()) == CommandHost::Outcome::kUnknown)
        transcript_.Write(HostTextOf(HostText::kUnknownCommand) + ("\"" + line.toStdString() + "\""));
    if (running_) {
        // Cleared before DrawingReplaced, because ShowState keeps undo and redo disabled while it
        // is set. The loop below enables every action in the list, and ShowState then switches
        // undo and redo off again where there is no step to take.
        running_ = false;
        for (QAction* action : busyDisabled_)
            action->setEnabled(true);
        // The index follows the changes first: the picture then drawn is of the drawing as it is.
        DrawingReplaced(true);
        canvas_->HoldPictures(false);
    }
    ShowCommandPrompt();
}

// Goes through RunCommand like a typed line, so it meets the same guard and ends with a new
// prompt.
void StudioWindow::Undo() { RunCommand("U"); }

void StudioWindow::Redo() { RunCommand("REDO"); }

bool StudioWindow::OpenFile(const QString& path)
{
    // running_ is tested first, so the question about unsaved changes does not come up in the
    // middle of a command.
    if (running_ || !ChangesSettled())
        return false;
    canvas_->WaitForPicture();
    // On failure the canvas and the layer list are not refreshed, and the caller gets false after
    // the message box.
    if (const Error error = document_->Open(path.toStdString()); error.failed()) {
        QMessageBox::warning(this, tr("Open drawing"), QString::fromStdString(error.text()));
        return false;
    }
    DrawingReplaced(false);
    ShowReadWarnings();
    return true;
}

bool StudioWindow::Save()
{
    // Without a path this turns into "save as". A cancelled file dialog returns an empty path and
    // counts as not saved, which ChangesSettled relies on.
    if (document_->path().empty()) {
        const QString path = QFileDialog::getSaveFileName(this, tr("Save drawing as"), {}, kDrawingFilter);
        return !path.isEmpty() && SaveAs(path);
    }
    canvas_->WaitForPicture();
    const Error error = document_->Save();
    if (error.failed())
        QMessageBox::warning(this, tr("Save drawing"), QString::fromStdString(error.text()));
    ShowState();
    return !error.failed();
}

bool StudioWindow::SaveAs(const QString& path)
{
    canvas_->WaitForPicture();
    const Error error = document_->SaveAs(path.toStdString());
    if (error.failed())
        QMessageBox::warning(this, tr("Save drawing"), QString::fromStdString(error.text()));
    // Runs after success and failure alike, so the title shows the path and the modified mark the
    // document now has.
    ShowState();
    return !error.failed();
}

bool StudioWindow::ChangesSettled()
{
    if (!document_->isModified())
        return true;
    const auto answer = QMessageBox::question(this, tr("Unsaved changes"),
                                              tr("The drawing has changes that are not saved. Save them?"),
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    // Discard goes ahead without saving. With Save the result is that of the saving, so a failed
    // write or a cancelled file dialog keeps the drawing open.
    return answer == QMessageBox::Discard || Save();
}

void StudioWindow::closeEvent(QCloseEvent* event)
{
    // running_ means RunCommand is still on the call stack below this event, so the window has to
    // stay until it returns. Cancelling the waiting prompt lets the command come to its end.
    if (running_) {
        // The command ends first; the window closes when the user asks again.
        input_->CancelWaiting();
        event->ignore();
        return;
    }
    if (!ChangesSettled()) {
        event->ignore();
        return;
    }
    event->accept();
}
