#pragma once

#include <memory>
#include <string>

#include "platform/db/database.h"
#include "platform/dxf/dxf_error.h"

// A drawing read from a file, or why it could not be read.
struct DxfLoadResult {
    std::unique_ptr<ZcDbDatabase> database;
    DxfError error;

    bool ok() const { return database != nullptr; }
};

// Reads an ASCII drawing file (R12 to R2018) whole: everything the database does not model is
// kept for writing back. Never a partial drawing: any fault gives an error naming the line.
DxfLoadResult readDxfFile(const std::string& path);
// The same from text in memory (fileName only names it in errors).
DxfLoadResult readDxfText(std::string text, const std::string& fileName);
