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

Error NotOneLine(const std::string& step, const Error& error)
{
    const std::string text = error.text();
    if (!text.empty() && text.find('\n') == std::string::npos)
        return {};
    return Error(step + " gave an error that is not one line: \"" + text + "\"");
}

int FirstDifferingLine(std::string_view a, std::string_view b)
{
    int line = 1;
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
        line += a[i] == '\n';
    return line;
}

Error WriteReadWrite(const ZcDbDatabase& db)
{
    const Expected<std::string> first = writeDxfText(db, kFileName);
    if (!first.ok()) {
        // An old version's drawing holding newer content is refused on purpose.
        if (dxfVersionRefusal(db).failed())
            return NotOneLine("writing", first.error());
        return Error("a drawing that was read cannot be written: " + first.error().text());
    }
    const Expected<std::unique_ptr<ZcDbDatabase>> again = readDxfText(*first, kFileName);
    if (!again.ok())
        return Error("the written drawing cannot be read: " + again.error().text());
    // What was repaired on reading is not written: the output is well formed. Names that differ
    // only in letter case are kept as read, and warned of again.
    if ((*again)->readWarnings().size() > db.readWarnings().size())
        return Error("the written drawing, read again, gives " + (*again)->readWarnings().back());
    const Expected<std::string> second = writeDxfText(**again, kFileName);
    if (!second.ok())
        return Error("the written drawing, read again, cannot be written: " + second.error().text());
    if (*second != *first)
        return Error("the written drawing, read and written again, differs from line " +
                     std::to_string(FirstDifferingLine(*first, *second)));
    return {};
}

Error DrawSmall(const ZcDbDatabase& db)
{
    if (BlockNestingProblem(db, kMostDrawnEntities).failed())
        return {};
    RenderOptions options;
    options.width = options.height = kPictureSide;
    if (const Expected<RenderedImage> rendered = RenderImage(db, options); !rendered.ok())
        return NotOneLine("drawing", rendered.error());
    return {};
}

}  // namespace

Error DrawingCheckFailure(std::string_view bytes)
{
    const Expected<std::unique_ptr<ZcDbDatabase>> loaded = readDxfText(std::string(bytes), kFileName);
    if (!loaded.ok())
        return NotOneLine("reading", loaded.error());
    for (const std::string& warning : (*loaded)->readWarnings())
        if (Error failure = NotOneLine("reading", Error(warning)); failure.failed())
            return failure;
    if (Error failure = WriteReadWrite(**loaded); failure.failed())
        return failure;
    return DrawSmall(**loaded);
}
