// Draws the icons of the lines, arrows and signal heads catalogue lists, one per icon id of the
// catalogues, into a picture folder the build embeds.
//   catalogue_icons LINETYPE_FILE SIGNAL_HEADS_FOLDER OUTPUT_FOLDER

#include <cstdint>
#include <iostream>
#include <set>
#include <string>

#include "marvo/arrows/arrow_catalogue.h"
#include "marvo/arrows/arrow_outlines.h"
#include "marvo/lines/line_catalogue.h"
#include "marvo/signals/signal_catalogue.h"
#include "platform/dxf/dxf_reader.h"
#include "tools/catalogue_icons/arrow_icon.h"
#include "tools/catalogue_icons/icon_frame.h"
#include "tools/catalogue_icons/line_icon.h"
#include "tools/catalogue_icons/signal_head_icon.h"

namespace {

// Loads and draws each catalogue line in turn; the first error ends the run, and the icons after
// it are not drawn.
Error DrawLineIcons(PictureFolder& folder, const std::string& linetypeFile)
{
    for (const M_Linetype& line : BuildLineCatalogue()) {
        // A fresh drawing for each line, or the lines of earlier icons would show up in the later
        // ones.
        ZcDbDatabase drawing;
        if (Error error = DrawLineIcon(drawing, line, linetypeFile); error.failed())
            return error;
        if (Error error = folder.draw(line.iconId, drawing, kIconFrame); error.failed())
            return error;
    }
    return {};
}

// The icon shows the long variant of an arrow that has two.
Error DrawArrowIcons(PictureFolder& folder)
{
    for (const ArrowEntry& arrow : ArrowCatalogue()) {
        // An arrow with two variants takes the suffix: code "X" asks for the outline "X_D", and
        // with a single variant for plain "X".
        const std::string blockName = std::string(arrow.code) + (HasTwoVariants(arrow) ? "_D" : "");
        const auto outline = ArrowOutline(blockName);
        if (!outline)
            return Error("no outline for the arrow \"" + blockName + "\"");
        ZcDbDatabase drawing;
        DrawArrowIcon(drawing, *outline);
        if (Error error = folder.draw(arrow.iconId, drawing, kIconFrame); error.failed())
            return error;
    }
    return {};
}

// Each head's template drawing as it is installed. Heads that share an icon show the first
// of them.
Error DrawSignalHeadIcons(PictureFolder& folder, const std::string& headsFolder)
{
    // The icon ids met so far.
    std::set<std::uint32_t> drawn;
    for (const M_RoadSign& head : BuildSignalCatalogue()) {
        // Inserting reports whether the id is new: for heads with the ids 5, 5 and 6 the first and
        // the third are drawn. The check stands before the reading, so a skipped head's file is
        // not even opened.
        if (!drawn.insert(head.iconId).second)
            continue;
        const std::string file = headsFolder + "/" + head.symbol + ".dxf";
        const Expected<std::unique_ptr<ZcDbDatabase>> loaded = readDxfFile(file);
        if (!loaded.ok())
            return loaded.error();
        // Has to come before the drawing: besides returning the frame it turns and recolours the
        // loaded entities in place, and the frame fits only the turned head.
        const std::optional<PictureFrame> frame = FitHeadIntoIcon(**loaded);
        if (!frame)
            return Error("\"" + file + "\" draws nothing");
        const int id = static_cast<int>(head.iconId);
        if (Error error = folder.draw(id, **loaded, *frame); error.failed())
            return error;
    }
    return {};
}

// Draws the three groups into one folder. The list is written last, and since every error returns
// earlier, it is written only when all the icons were drawn.
Error DrawIcons(PictureFolder& folder, const std::string& linetypeFile,
                const std::string& headsFolder)
{
    if (Error error = DrawLineIcons(folder, linetypeFile); error.failed())
        return error;
    if (Error error = DrawArrowIcons(folder); error.failed())
        return error;
    if (Error error = DrawSignalHeadIcons(folder, headsFolder); error.failed())
        return error;
    return folder.writeList();
}

}  // namespace

int main(int argc, char** argv)
{
    // The program's name counts as an argument, so three arguments make four. The exit code is 2
    // for a wrong call, 1 for a failed drawing and 0 for success, which lets a build step tell
    // them apart.
    if (argc != 4) {
        std::cerr << "usage: catalogue_icons LINETYPE_FILE SIGNAL_HEADS_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    PictureFolder folder(argv[3]);
    if (const Error error = DrawIcons(folder, argv[1], argv[2]); error.failed()) {
        std::cerr << "catalogue_icons: " << error << '\n';
        return 1;
    }
    return 0;
}
