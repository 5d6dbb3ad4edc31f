/*
 * Turns a drawing into DXF text and back. TakeSnapshot may have to write in another version than
 * the drawing's own, so it stores that version beside the text, and RestoreSnapshot sets it again
 * after reading.
 */
#include "hosts/studio/document/drawing_snapshot.h"

#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"

namespace {

// Sets a version for as long as it lives.
class VersionScope {
public:
    // kept_ is read before the body sets the new version; the destructor puts it back on every way
    // out, a failed write included.
    VersionScope(ZcDbDatabase& drawing, ZcDbDwgVersion version) : drawing_(drawing), kept_(drawing.version())
    {
        drawing_.setVersion(version);
    }
    ~VersionScope() { drawing_.setVersion(kept_); }
    VersionScope(const VersionScope&) = delete;
    VersionScope& operator=(const VersionScope&) = delete;

private:
    ZcDbDatabase& drawing_;
    ZcDbDwgVersion kept_;
};

}  // namespace

Expected<DrawingSnapshot> TakeSnapshot(ZcDbDatabase& drawing)
{
    const ZcDbDwgVersion version = drawing.version();
    const bool versionHoldsIt = !dxfVersionRefusal(drawing).failed();
    const VersionScope textVersion(drawing, versionHoldsIt ? version : ZcDbDwgVersion::kR2013);
    Expected<std::string> text = writeDxfText(drawing, "the drawing");
    if (!text.ok())
        return text.error();
    // Takes the version read at the start: the drawing may still carry kR2013 here, until
    // textVersion goes out of scope.
    return DrawingSnapshot{std::make_shared<const std::string>(std::move(*text)), version};
}

Expected<std::unique_ptr<ZcDbDatabase>> RestoreSnapshot(const DrawingSnapshot& snapshot, const std::string& name)
{
    Expected<std::unique_ptr<ZcDbDatabase>> drawing = readDxfText(*snapshot.dxf, name);
    if (drawing.ok())
        (*drawing)->setVersion(snapshot.version);
    return drawing;
}
