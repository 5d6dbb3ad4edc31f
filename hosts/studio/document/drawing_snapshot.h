#pragma once

#include <memory>
#include <string>

#include "platform/db/database.h"
#include "platform/sys/error.h"

// A whole drawing as its DXF text, to put it back later exactly as it was. The text is shared
// between the undo steps that hold the same state.
struct DrawingSnapshot {
    std::shared_ptr<const std::string> dxf;
    // The drawing's own version: a drawing that gained content its version cannot hold (an R12
    // plan with a new lightweight polyline) is kept as R2013 text and gets its version back.
    ZcDbDwgVersion version = ZcDbDwgVersion::kR2013;

    bool sameAs(const DrawingSnapshot& other) const { return version == other.version && *dxf == *other.dxf; }
};

Expected<DrawingSnapshot> TakeSnapshot(ZcDbDatabase& drawing);
// The drawing the snapshot holds; name names it in errors.
Expected<std::unique_ptr<ZcDbDatabase>> RestoreSnapshot(const DrawingSnapshot& snapshot, const std::string& name);
