#pragma once

#include <memory>
#include <string>

#include <QMainWindow>

#include "hosts/studio/command_line.h"

class DrawingCanvas;
class QAction;
class QLabel;
class StudioInputSource;
class ZcDbDatabase;

// The studio's main window: the canvas, the command line docked under it, the plug-in's commands
// in a menu and a toolbar, the coordinates under the cursor in the status bar. It is the host
// while it lives: the working drawing, the input source and the command window are its own.
class StudioWindow : public QMainWindow {
    Q_OBJECT

public:
    // drawing: the plan to show, read from path ("" for a new drawing).
    StudioWindow(std::unique_ptr<ZcDbDatabase> drawing, std::string path);
    ~StudioWindow() override;

    // Runs a command by name as if typed at the command prompt; returns when it has ended.
    void RunCommand(const QString& name);
    bool CommandRunning() const { return running_; }
    DrawingCanvas& Canvas() const { return *canvas_; }
    CommandLine& Commands() const { return *commandLine_; }
    const ZcDbDatabase& Drawing() const { return *drawing_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void AddPluginCommands(QMenu& menu, QToolBar& toolbar);
    void CommandTyped(const QString& line);
    void ShowCommandPrompt();
    void ShowTitle();

    std::unique_ptr<ZcDbDatabase> drawing_;
    std::string path_;
    DrawingCanvas* canvas_;
    CommandLine* commandLine_;
    QLabel* coordinates_;
    CommandLineTranscript transcript_;
    std::unique_ptr<StudioInputSource> input_;
    QList<QAction*> commandActions_;  // disabled while a command runs
    QString lastCommand_;
    bool running_ = false;
};
