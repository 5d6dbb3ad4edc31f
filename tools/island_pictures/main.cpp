// Draws the islands dialog's two parameter pictures from the island construction, as the
// plug-in's resources carry them, into a picture folder the build embeds.
//   island_pictures FONT_FOLDER OUTPUT_FOLDER

#include <iostream>
#include <string>

#include "marvo/resources/island_pictures.h"
#include "marvo/resources/resource_ids.h"
#include "platform/db/font_finder.h"
#include "tools/island_pictures/sketch/island_sketch.h"
#include "tools/pictures/picture_folder.h"

namespace {

// A null sketch means the construction gave nothing that can be drawn, and it is turned into an
// error naming the picture. Otherwise the sketch's drawing is rendered through the fixed window,
// at the size set for both pictures.
Error DrawPicture(PictureFolder& folder, int id, IslandType type)
{
    const auto sketch = DrawIslandSketch(type);
    if (!sketch)
        return Error("the island construction leaves no room for picture " + std::to_string(id));
    return folder.draw(id, sketch->database(),
                       {kPictureWindow, kIslandPictureWidth, kIslandPictureHeight});
}

// Stops at the first picture that fails, so the list is written only when both were drawn.
Error DrawPictures(PictureFolder& folder)
{
    const std::pair<int, IslandType> pictures[] = {
        {ResId::kBmpTriangleIsland, IslandType::Triangle},
        {ResId::kBmpParallelIsland, IslandType::Parallel},
    };
    for (const auto& [id, type] : pictures) {
        if (Error error = DrawPicture(folder, id, type); error.failed())
            return error;
    }
    return folder.writeList();
}

}  // namespace

int main(int argc, char** argv)
{
    // Two arguments and the program's name.
    if (argc != 3) {
        std::cerr << "usage: island_pictures FONT_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    // Set before any picture is drawn, because the sketches carry text labels that need a font.
    SetFontSearchPath({argv[1]});
    PictureFolder folder(argv[2]);
    if (const Error error = DrawPictures(folder); error.failed()) {
        std::cerr << "island_pictures: " << error << '\n';
        return 1;
    }
    return 0;
}
