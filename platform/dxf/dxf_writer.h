#pragma once

#include <optional>
#include <string>

#include "platform/db/database.h"
#include "platform/dxf/dxf_error.h"

// Writes the drawing in its version (R2013 for new drawings). An R12 drawing that gained content
// R12 cannot hold (lightweight polylines, multiline texts, hatches, leaders, groups …) is refused
// with an error rather than written in another version. The file is written beside the target and
// renamed over it, so a failed save leaves the old file intact. Nothing on success.
std::optional<DxfError> writeDxfFile(const ZcDbDatabase& db, const std::string& path);
// The file's text, or the error.
std::optional<DxfError> writeDxfText(const ZcDbDatabase& db, std::string& text,
                                     const std::string& fileName);
