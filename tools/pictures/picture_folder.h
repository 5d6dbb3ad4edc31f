#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/extents_sink.h"
#include "platform/sys/error.h"

class ZcDbDatabase;

// The part of a drawing a picture shows (drawing units) and its size in pixels.
struct PictureFrame {
    Box2d window;
    int width = 0, height = 0;
};

// The folder a generator fills for the resources: each picture "<id>.png", and the list
// "pictures.txt" with one "id file" line per picture, which the build embeds.
class PictureFolder {
public:
    explicit PictureFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Renders the frame of the drawing's model space as picture `id`, black on white in grey
    // levels. An id drawn twice is an error.
    Error draw(int id, const ZcDbDatabase& drawing, const PictureFrame& frame);
    // Writes the list of the pictures drawn so far.
    Error writeList() const;

private:
    std::filesystem::path folder_;
    std::vector<int> ids_;
};
