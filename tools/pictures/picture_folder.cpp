/*
 * Renders drawings to numbered PNG files and keeps the ids of those that succeeded, from which the
 * list is written. The list therefore has to be written after the last picture.
 */
#include "tools/pictures/picture_folder.h"

#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/sys/safe_save.h"
#include "tools/pictures/grey_png.h"

namespace {

std::filesystem::path PictureFile(const std::filesystem::path& folder, int id)
{
    return folder / (std::to_string(id) + ".png");
}

}  // namespace

Error PictureFolder::draw(int id, const ZcDbDatabase& drawing, const PictureFrame& frame)
{
    // Checked before rendering, so a repeated id leaves the first picture's file as it was.
    if (std::ranges::find(ids_, id) != ids_.end())
        return Error("picture " + std::to_string(id) + " is drawn twice");
    RenderOptions options;
    options.window = frame.window;
    options.width = frame.width;
    options.height = frame.height;
    const Expected<RenderedImage> rendered = RenderImage(drawing, options);
    if (!rendered.ok())
        return rendered.error();
    if (Error error = WriteGreyPng(rendered->image.get(), PictureFile(folder_, id)); error.failed())
        return error;
    // Recorded only once the file is written, so a failed picture stays out of the list and its id
    // can be used again.
    ids_.push_back(id);
    return {};
}

Error PictureFolder::writeList() const
{
    const std::filesystem::path list = folder_ / "pictures.txt";
    SafeSave out(list);
    for (const int id : ids_)
        out.stream() << id << ' ' << PictureFile(folder_, id).string() << '\n';
    if (const Error problem = out.commit(); problem.failed())
        return Error("cannot write \"" + list.string() + "\": " + problem.message());
    return {};
}
