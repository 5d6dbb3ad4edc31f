#pragma once

#include <memory>
#include <string>

#include "platform/sys/error.h"

class ZcDbDatabase;

// Where a file is named, "-" stands for standard input or standard output.
inline const std::string kStandardStream = "-";

// The whole text of a file, or of standard input; none when it cannot be read.
Expected<std::string> ReadText(const std::string& path);
// A drawing from a file, or from standard input; what the reading warns of goes to standard error.
Expected<std::unique_ptr<ZcDbDatabase>> ReadDrawing(const std::string& path);
// The drawing of a file or of standard input, or a new one when the path is empty.
Expected<std::unique_ptr<ZcDbDatabase>> OpenDrawing(const std::string& path);
// Writes the drawing to a file through the safe save, or to standard output.
Error WriteDrawing(const ZcDbDatabase& database, const std::string& path);
