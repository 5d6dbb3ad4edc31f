#include "hosts/studio/document/studio_document.h"

#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"

StudioDocument::StudioDocument() { Replace(std::make_unique<ZcDbDatabase>()); }

StudioDocument::~StudioDocument()
{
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
    history_.Clear();
    revision_ = savedRevision_ = nextRevision_++;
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
    if (error.failed())
        drawing_->setVersion(kept);
    return error;
}

Error StudioDocument::Write(const std::string& path)
{
    if (Error error = writeDxfFile(*drawing_, path); error.failed())
        return error;
    path_ = path;
    savedRevision_ = revision_;
    return {};
}

Error StudioDocument::RunCommand(const std::function<void()>& command)
{
    Expected<DrawingSnapshot> before = TakeSnapshot(*drawing_);
    if (!before.ok())
        return before.error();
    command();
    Expected<DrawingSnapshot> after = TakeSnapshot(*drawing_);
    if (!after.ok())
        return after.error();
    if (after->sameAs(*before))
        return {};
    const std::uint64_t revision = nextRevision_++;
    history_.Record({std::move(*before), std::move(*after), revision_, revision});
    revision_ = revision;
    return {};
}

Error StudioDocument::Undo() { return Step(&CommandHistory::Undo, &CommandHistory::Redo, &CommandStep::before); }

Error StudioDocument::Redo() { return Step(&CommandHistory::Redo, &CommandHistory::Undo, &CommandStep::after); }

Error StudioDocument::Step(HistoryMove take, HistoryMove giveBack, DrawingSnapshot CommandStep::*state)
{
    const std::optional<CommandStep> step = (history_.*take)();
    if (!step)
        return {};
    const std::uint64_t revision = state == &CommandStep::before ? step->beforeRevision : step->afterRevision;
    if (Error error = Restore((*step).*state, revision); error.failed()) {
        (void)(history_.*giveBack)();
        return error;
    }
    return {};
}

Error StudioDocument::Restore(const DrawingSnapshot& snapshot, std::uint64_t revision)
{
    Expected<std::unique_ptr<ZcDbDatabase>> restored = RestoreSnapshot(snapshot, path_.empty() ? "the drawing" : path_);
    if (!restored.ok())
        return restored.error();
    Replace(std::move(*restored));
    revision_ = revision;
    return {};
}

void StudioDocument::Replace(std::unique_ptr<ZcDbDatabase> drawing)
{
    zcdbSetWorkingDatabase(drawing.get());
    drawing_ = std::move(drawing);
}
