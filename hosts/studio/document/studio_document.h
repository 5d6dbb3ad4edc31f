#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/db/database.h"
#include "platform/host/command_host.h"
#include "platform/sys/error.h"

// The drawing open in the studio: its file, the command host its commands and its undo and
// redo go through, and whether it changed since it was opened or saved. Its drawing is always
// the host's working drawing (zcdbWorkingDatabase()); undo and redo change it in place.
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

    // Where the studio's commands run, each as one step of undo.
    CommandHost& Commands() { return commands_; }
    // Turns a layer on or off as a step of undo of its own; the error names a layer the
    // drawing does not have.
    Error SetLayerOn(const std::string& name, bool on);
    bool CanUndo() const { return drawing_->undoHistory().canUndo(); }
    bool CanRedo() const { return drawing_->undoHistory().canRedo(); }
    // U and REDO: false when there was nothing to take back or apply again.
    bool Undo() { return commands_.Undo(1) == 1; }
    bool Redo() { return commands_.Redo() == 1; }

    ZcDbDatabase& drawing() { return *drawing_; }
    const ZcDbDatabase& drawing() const { return *drawing_; }
    // Empty for a new drawing.
    const std::string& path() const { return path_; }
    // Whether the steps since the last open or save left the drawing other than the file.
    bool isModified() const { return position_ != savedPosition_; }

private:
    void Moved(HistoryMove move);
    void Replace(std::unique_ptr<ZcDbDatabase> drawing);
    Error Write(const std::string& path);

    std::unique_ptr<ZcDbDatabase> drawing_;
    std::string path_;
    CommandHost commands_;
    // Where the drawing stands in its history: steps applied since it was opened.
    std::int64_t position_ = 0;
    // Where the file's state stands; none once a new step after an undo left it behind for good.
    std::optional<std::int64_t> savedPosition_ = 0;
};
