/*
 * Wraps the DXF reader and writer so that a failure reaches the caller as plain text, and a
 * database only comes from a load that succeeded.
 */
#include "platform/script/drawing_file.h"

#include "platform/db/database.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"

LoadedDrawing LoadDrawingFile(const std::string& path)
{
    DxfLoadResult loaded = readDxfFile(path);
    if (!loaded.ok())
        return {nullptr, loaded.error.text()};
    return {std::move(loaded.database), {}};
}

std::string SaveDrawingFile(ZcDbDatabase& database, const std::string& path)
{
    const std::optional<DxfError> error = writeDxfFile(database, path);
    return error ? error->text() : std::string();
}
