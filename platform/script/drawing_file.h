#pragma once

#include <memory>
#include <string>

class ZcDbDatabase;

// Reading and writing a drawing as a DXF file, with the error as one line naming the file.
struct LoadedDrawing {
    std::unique_ptr<ZcDbDatabase> database;  // none when the file did not load
    std::string error;
};
LoadedDrawing LoadDrawingFile(const std::string& path);
// Empty on success, else the error.
std::string SaveDrawingFile(ZcDbDatabase& database, const std::string& path);
