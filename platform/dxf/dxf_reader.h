#pragma once

#include <memory>
#include <string>

#include "platform/db/database.h"
#include "platform/dxf/tag_reader.h"
#include "platform/sys/error.h"

// Reads an ASCII drawing file (R12 to R2018) whole: everything the database does not model is
// kept for writing back. Never a partial drawing: any fault in what it models gives an error
// naming the line. What it does not model and that no reader would take back (a value that does
// not fit its group's type, a header group of no variable) is dropped, each with a warning that
// the drawing keeps (readWarnings).
// progress, when given, is told how far the reading has come.
Expected<std::unique_ptr<ZcDbDatabase>> readDxfFile(const std::string& path,
                                                    const ReadProgress& progress = {});
// The same from text in memory (fileName only names it in errors).
Expected<std::unique_ptr<ZcDbDatabase>> readDxfText(std::string text, const std::string& fileName,
                                                    const ReadProgress& progress = {});
