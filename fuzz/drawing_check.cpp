#include "fuzz/drawing_check.h"

#include <cstdint>

#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"
#include "platform/render/block_nesting.h"
#include "platform/render/renderer.h"

namespace {

constexpr const char* kFileName = "input.dxf";
// A small picture, and no picture of blocks that would draw more entities than this: each
// input takes milliseconds, and the renderer's own limit is tested on its own.
constexpr int kPictureSide = 64;
constexpr std::uint64_t kMostDrawnEntities = 100'000;

std::string NotOneLine(const std::string& step, const std::string& error)
{
    if (!error.empty() && error.find('\n') == std::string::npos)
        return {};
    return step + " gave an error that is not one line: \"" + error + "\"";
}

int FirstDifferingLine(std::string_view a, std::string_view b)
{
    int line = 1;
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
        line += a[i] == '\n';
    return line;
}

std::string WriteReadWrite(const ZcDbDatabase& db)
{
    std::string first;
    if (const auto error = writeDxfText(db, first, kFileName)) {
        // An old version's drawing holding newer content is refused on purpose.
        if (!dxfVersionRefusal(db).empty())
            return NotOneLine("writing", error->text());
        return "a drawing that was read cannot be written: " + error->text();
    }
    const DxfLoadResult again = readDxfText(first, kFileName);
    if (!again.ok())
        return "the written drawing cannot be read: " + again.error.text();
    std::string second;
    if (const auto error = writeDxfText(*again.database, second, kFileName))
        return "the written drawing, read again, cannot be written: " + error->text();
    if (second != first)
        return "the written drawing, read and written again, differs from line " +
               std::to_string(FirstDifferingLine(first, second));
    return {};
}

std::string DrawSmall(const ZcDbDatabase& db)
{
    if (!BlockNestingProblem(db, kMostDrawnEntities).empty())
        return {};
    RenderOptions options;
    options.width = options.height = kPictureSide;
    RenderReport report;
    if (!RenderImage(db, options, report))
        return NotOneLine("drawing", report.error);
    return {};
}

}  // namespace

std::string DrawingCheckFailure(std::string_view bytes)
{
    const DxfLoadResult loaded = readDxfText(std::string(bytes), kFileName);
    if (!loaded.ok())
        return NotOneLine("reading", loaded.error.text());
    if (std::string failure = WriteReadWrite(*loaded.database); !failure.empty())
        return failure;
    return DrawSmall(*loaded.database);
}
