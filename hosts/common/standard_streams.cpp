/*
 * Reads and writes drawings and plain text through either a file or the standard streams, chosen
 * by whether the path equals kStandardStream. Reading has a quiet inner step that returns the
 * drawing or the error, and an outer one that prints the warnings to standard error, which keeps
 * them out of a drawing written to standard output.
 */
#include "hosts/common/standard_streams.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/db/database.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"

namespace {

const std::string kStandardInput = "standard input";

Expected<std::unique_ptr<ZcDbDatabase>> ReadDrawingQuietly(const std::string& path)
{
    if (path != kStandardStream)
        return readDxfFile(path);
    Expected<std::string> text = ReadText(path);
    if (!text.ok())
        return text.error();
    return readDxfText(std::move(*text), kStandardInput);
}

}  // namespace

Expected<std::string> ReadText(const std::string& path)
{
    std::ifstream file;
    if (path != kStandardStream)
        file.open(path, std::ios::binary);
    // For standard input the file stays unopened and unused; for a path, a failed open shows in
    // the test below.
    std::istream& in = path == kStandardStream ? std::cin : file;
    if (!in)
        return Error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();  // an empty input inserts nothing, which is no failure here
    if (in.bad())
        return Error("cannot read " + (path == kStandardStream ? kStandardInput : path));
    return text.str();
}

Expected<std::unique_ptr<ZcDbDatabase>> ReadDrawing(const std::string& path)
{
    Expected<std::unique_ptr<ZcDbDatabase>> drawing = ReadDrawingQuietly(path);
    if (drawing.ok())
        for (const std::string& warning : (*drawing)->readWarnings())
            std::cerr << "marvo: warning: " << warning << "\n";
    return drawing;
}

Expected<std::unique_ptr<ZcDbDatabase>> OpenDrawing(const std::string& path)
{
    // An empty path is no error but asks for a new drawing.
    if (path.empty())
        return std::make_unique<ZcDbDatabase>();
    return ReadDrawing(path);
}

Error WriteDrawing(const ZcDbDatabase& database, const std::string& path)
{
    if (path != kStandardStream)
        return writeDxfFile(database, path);
    const Expected<std::string> text = writeDxfText(database, "standard output");
    if (!text.ok())
        return text.error();
    // The flush comes before the test, so a failure to write buffered output is reported too.
    if (!(std::cout << *text << std::flush))
        return Error("cannot write the drawing to standard output");
    return {};
}
