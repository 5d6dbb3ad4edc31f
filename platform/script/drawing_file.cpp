#include "platform/script/drawing_file.h"

#include "platform/db/database.h"

LoadedDrawing LoadDrawingFile(const std::string& path)
{
    return {nullptr, path + ": reading drawings is not available in this build"};
}

std::string SaveDrawingFile(ZcDbDatabase&, const std::string& path)
{
    return path + ": writing drawings is not available in this build";
}
