// Draws the islands dialog's two parameter pictures from the island construction, as the
// plug-in's resources carry them.
//   island_pictures FONT_FOLDER TRIANGLE_PNG PARALLEL_PNG

#include <filesystem>
#include <iostream>
#include <string>

#include "marvo/resources/island_pictures.h"
#include "platform/db/font_finder.h"
#include "platform/render/renderer.h"
#include "tools/island_pictures/grey_png.h"
#include "tools/island_pictures/sketch/island_sketch.h"

namespace {

std::string WritePicture(IslandType type, const std::filesystem::path& file)
{
    const auto sketch = DrawIslandSketch(type);
    if (!sketch)
        return "the island construction leaves no room for the picture \"" + file.string() + "\"";
    RenderOptions options;
    options.window = kPictureWindow;
    options.width = kIslandPictureWidth;
    options.height = kIslandPictureHeight;
    RenderReport report;
    const CairoSurface image = RenderImage(sketch->database(), options, report);
    if (!image)
        return report.error;
    return WriteGreyPng(image.get(), file);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: island_pictures FONT_FOLDER TRIANGLE_PNG PARALLEL_PNG\n";
        return 2;
    }
    SetFontSearchPath({argv[1]});
    const std::pair<IslandType, const char*> pictures[] = {
        {IslandType::Triangle, argv[2]},
        {IslandType::Parallel, argv[3]},
    };
    for (const auto& [type, file] : pictures) {
        if (const std::string error = WritePicture(type, file); !error.empty()) {
            std::cerr << "island_pictures: " << error << '\n';
            return 1;
        }
    }
    return 0;
}
