#pragma once

#include <string>

#include "platform/db/database.h"
#include "platform/sys/error.h"

// Writes the drawing in its version (R2013 for new drawings). An R12 drawing that gained content
// R12 cannot hold (lightweight polylines, multiline texts, hatches, leaders, groups …) is refused
// with an error rather than written in another version. The text streams through a safe save
// (platform/sys/safe_save.h), so a failed save leaves the old file intact and nothing beside
// it; a write error names the system's reason.
Error writeDxfFile(const ZcDbDatabase& db, const std::string& path);
// Why the drawing's version cannot hold what it holds; no failure when it can.
Error dxfVersionRefusal(const ZcDbDatabase& db);
// The file's text, or the error.
Expected<std::string> writeDxfText(const ZcDbDatabase& db, const std::string& fileName);
