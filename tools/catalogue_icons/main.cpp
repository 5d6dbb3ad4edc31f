// Draws the icons of the lines and arrows catalogue lists, one per icon id of the catalogues,
// into a picture folder the build embeds.
//   catalogue_icons LINETYPE_FILE OUTPUT_FOLDER

#include <iostream>
#include <string>

#include "marvo/arrows/arrow_catalogue.h"
#include "marvo/arrows/arrow_outlines.h"
#include "marvo/lines/line_catalogue.h"
#include "tools/catalogue_icons/arrow_icon.h"
#include "tools/catalogue_icons/icon_frame.h"
#include "tools/catalogue_icons/line_icon.h"

namespace {

std::string DrawLineIcons(PictureFolder& folder, const std::string& linetypeFile)
{
    for (const M_Linetype& line : BuildLineCatalogue()) {
        ZcDbDatabase drawing;
        if (std::string error = DrawLineIcon(drawing, line, linetypeFile); !error.empty())
            return error;
        if (std::string error = folder.draw(line.iconId, drawing, kIconFrame); !error.empty())
            return error;
    }
    return {};
}

// The icon shows the long variant of an arrow that has two.
std::string DrawArrowIcons(PictureFolder& folder)
{
    for (const ArrowEntry& arrow : ArrowCatalogue()) {
        const std::string blockName = std::string(arrow.code) + (HasTwoVariants(arrow) ? "_D" : "");
        const auto outline = ArrowOutline(blockName);
        if (!outline)
            return "no outline for the arrow \"" + blockName + "\"";
        ZcDbDatabase drawing;
        DrawArrowIcon(drawing, *outline);
        if (std::string error = folder.draw(arrow.iconId, drawing, kIconFrame); !error.empty())
            return error;
    }
    return {};
}

std::string DrawIcons(PictureFolder& folder, const std::string& linetypeFile)
{
    if (std::string error = DrawLineIcons(folder, linetypeFile); !error.empty())
        return error;
    if (std::string error = DrawArrowIcons(folder); !error.empty())
        return error;
    return folder.writeList();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: catalogue_icons LINETYPE_FILE OUTPUT_FOLDER\n";
        return 2;
    }
    PictureFolder folder(argv[2]);
    if (const std::string error = DrawIcons(folder, argv[1]); !error.empty()) {
        std::cerr << "catalogue_icons: " << error << '\n';
        return 1;
    }
    return 0;
}
