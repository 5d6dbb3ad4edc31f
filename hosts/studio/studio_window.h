#pragma once

#include <memory>
#include <string>

#include <QMainWindow>

#include "hosts/studio/command_line.h"
#include "hosts/studio/document/studio_document.h"
#include "platform/host/host_scope.h"

class DrawingCanvas;
class LayerList;
class QAction;
class QLabel;
class QtDialogDriver;
class StudioInputSource;

// The studio's main window: the canvas, the command line and the layer list docked beside it, the
// plug-in's commands in a menu and a toolbar, the coordinates under the cursor in the status bar.
// It is the host while it lives: the working drawing, the input source, the dialog driver and the
// command window are its own, and what is typed at the command prompt goes to the document's
// command host, where each command is one step of undo.
class StudioWindow : public QMainWindow {
    Q_OBJECT

public:
    // The document's drawing is shown; the plug-in is loaded into it already.
    explicit StudioWindow(std::unique_ptr<StudioDocument> document);
    ~StudioWindow() override;

    // Runs a command line as if typed at the command prompt; returns when it has ended.
    void RunCommand(const QString& line);
    bool CommandRunning() const { return running_; }
    DrawingCanvas& Canvas() const { return *canvas_; }
    CommandLine& Commands() const { return *commandLine_; }
    StudioInputSource& Input() const { return *input_; }
    StudioDocument& Document() const { return *document_; }
    // U and REDO, as typed.
    void Undo();
    void Redo();
    // Opens a file in place of the drawing (asking first about unsaved changes); false when not.
    bool OpenFile(const QString& path);
    bool SaveAs(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildViewMenu();
    void AddPluginCommands();
    void CommandTyped(const QString& line);
    void ShowCommandPrompt();
    void DrawingReplaced(bool keepView);
    void ShowState();
    bool Save();
    // Asks what to do with unsaved changes; false when the user keeps the drawing open.
    bool ChangesSettled();
    void Report(const Error& error);
    // What reading the drawing's file warned of, on the command line.
    void ShowReadWarnings();

    std::unique_ptr<StudioDocument> document_;
    DrawingCanvas* canvas_;
    CommandLine* commandLine_;
    LayerList* layers_;
    QLabel* coordinates_;
    CommandLineTranscript transcript_;
    std::unique_ptr<StudioInputSource> input_;
    std::unique_ptr<QtDialogDriver> dialogs_;
    HostScope host_;
    QList<QAction*> busyDisabled_;  // what cannot start while a command runs
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QString lastCommand_;
    bool running_ = false;
};
