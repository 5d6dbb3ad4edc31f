#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "hosts/studio/document/command_history.h"
#include "platform/db/database.h"
#include "platform/sys/error.h"

// The drawing open in the studio: its file, whether it changed since it was opened or saved,
// and undo and redo of whole commands. Its drawing is always the host's working drawing
// (zcdbWorkingDatabase()); undo and redo replace the drawing object, so whoever keeps a pointer
// or ids of it takes them again afterwards.
class StudioDocument {
public:
    // A new drawing, with no file yet.
    StudioDocument();
    ~StudioDocument();
    StudioDocument(const StudioDocument&) = delete;
    StudioDocument& operator=(const StudioDocument&) = delete;

    // Opens a file in place of the current drawing; on failure the current drawing stays as it
    // was and the error names the file.
    Error Open(const std::string& path);
    // Writes the drawing to its file in the version it was read in (a new drawing has no file:
    // use SaveAs).
    Error Save();
    // Writes the drawing to another file, which becomes its file.
    Error SaveAs(const std::string& path);
    // The same in a newer version (an R12 plan that gained what R12 cannot hold); a version
    // older than the drawing's is refused, since it would drop what the drawing holds.
    Error SaveAs(const std::string& path, ZcDbDwgVersion version);

    // Runs a command as one step of undo. A command that changed nothing (a cancelled prompt)
    // leaves no step. The error says why the drawing could not be remembered; the command has
    // then not run.
    Error RunCommand(const std::function<void()>& command);
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // Puts the drawing back as it was before the last command; nothing when there is none.
    Error Undo();
    // Puts the drawing back as the undone command left it.
    Error Redo();

    ZcDbDatabase& drawing() { return *drawing_; }
    const ZcDbDatabase& drawing() const { return *drawing_; }
    // Empty for a new drawing.
    const std::string& path() const { return path_; }
    // Whether the commands since the last open or save left the drawing other than the file.
    bool isModified() const { return revision_ != savedRevision_; }

private:
    using HistoryMove = std::optional<CommandStep> (CommandHistory::*)();
    // Takes a step off one side of the history and puts the drawing in one of its states; the
    // step goes back when the drawing cannot be restored.
    Error Step(HistoryMove take, HistoryMove giveBack, DrawingSnapshot CommandStep::*state);
    void Replace(std::unique_ptr<ZcDbDatabase> drawing);
    Error Restore(const DrawingSnapshot& snapshot, std::uint64_t revision);
    Error Write(const std::string& path);

    std::unique_ptr<ZcDbDatabase> drawing_;
    std::string path_;
    CommandHistory history_;
    std::uint64_t revision_ = 0;       // the state of the drawing; each recorded command makes a new one
    std::uint64_t savedRevision_ = 0;  // the state the file holds
    std::uint64_t nextRevision_ = 1;
};
