/*
 * Ties one drawing to its file, its command host and its saved state. Commands run in commands_,
 * which reports each step kept, undone or redone to Moved; that moves position_, and the drawing
 * counts as modified while position_ differs from savedPosition_. Opening and saving bring the two
 * together again.
 */
#include "hosts/studio/document/studio_document.h"

#include "platform/db/layer_operations.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"

StudioDocument::StudioDocument()
{
    Replace(std::make_unique<ZcDbDatabase>());
    commands_.SetHistoryListener([this](HistoryMove move) { Moved(move); });
}

StudioDocument::~StudioDocument()
{
    // Cleared only while it is still this drawing, so a working database set by someone else
    // stays.
    if (zcdbWorkingDatabase() == drawing_.get())
        zcdbSetWorkingDatabase(nullptr);
}

Error StudioDocument::Open(const std::string& path)
{
    Expected<std::unique_ptr<ZcDbDatabase>> opened = readDxfFile(path);
    if (!opened.ok())
        return opened.error();
    Replace(std::move(*opened));
    path_ = path;
    position_ = 0;
    savedPosition_ = 0;
    return {};
}

Error StudioDocument::Save()
{
    if (path_.empty())
        return Error("the drawing has no file yet: save it as a file first");
    return Write(path_);
}

Error StudioDocument::SaveAs(const std::string& path) { return Write(path); }

Error StudioDocument::SaveAs(const std::string& path, ZcDbDwgVersion version)
{
    if (version < drawing_->version())
        return Error(path, 0,
                     std::string("cannot save as ") + dxfVersionName(version) + ": the drawing is " +
                         dxfVersionName(drawing_->version()) + ", a version can only be raised");
    const ZcDbDwgVersion kept = drawing_->version();
    drawing_->setVersion(version);
    const Error error = Write(path);
    // A failed write leaves the drawing in the version it had.
    if (error.failed())
        drawing_->setVersion(kept);
    return error;
}

Error StudioDocument::Write(const std::string& path)
{
    if (Error error = writeDxfFile(*drawing_, path); error.failed())
        return error;
    // Reached only after a successful write, so a failure keeps both the old path and the modified
    // mark.
    path_ = path;
    savedPosition_ = position_;
    return {};
}

Error StudioDocument::SetLayerOn(const std::string& name, bool on)
{
    LayerOutcome outcome = LayerOutcome::kDone;
    commands_.RunAsStep("LAYER", [&] { outcome = ::SetLayerOn(*drawing_, name, on); });
    if (outcome == LayerOutcome::kNoSuchLayer)
        return Error("the drawing has no layer \"" + name + "\"");
    if (!Succeeded(outcome))
        return Error("layer \"" + name + "\" cannot be changed");
    return {};
}

void StudioDocument::Moved(HistoryMove move)
{
    switch (move) {
    case HistoryMove::kStepKept:
        // Saved at 5, undone to 3, then a new step: state 5 can no longer be reached, so no
        // position matches the file. Without the reset, two more steps would arrive at 5 and pass
        // for saved.
        if (savedPosition_ > position_)
            savedPosition_.reset();
        ++position_;
        break;
    case HistoryMove::kUndone: --position_; break;
    case HistoryMove::kRedone: ++position_; break;
    }
}

void StudioDocument::Replace(std::unique_ptr<ZcDbDatabase> drawing)
{
    // Set before the assignment frees the old drawing, so the working database never points at a
    // deleted one.
    zcdbSetWorkingDatabase(drawing.get());
    drawing_ = std::move(drawing);
}
