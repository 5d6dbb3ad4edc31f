#pragma once

#include <memory>
#include <string>

#include "platform/db/database.h"
#include "platform/sys/error.h"

// Reads an ASCII drawing file (R12 to R2018) whole: everything the database does not model is
// kept for writing back. Never a partial drawing: any fault gives an error naming the line.
Expected<std::unique_ptr<ZcDbDatabase>> readDxfFile(const std::string& path);
// The same from text in memory (fileName only names it in errors).
Expected<std::unique_ptr<ZcDbDatabase>> readDxfText(std::string text, const std::string& fileName);
