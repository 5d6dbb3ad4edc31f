/*
 * Turns a 32-bit cairo image into grey levels and saves it through a SafeSave. The pixels are
 * copied by hand into a second surface with one byte a pixel, which cairo then encodes.
 */
#include "tools/pictures/grey_png.h"

#include <cstddef>
#include <cstdint>

#include "platform/render/cairo_handles.h"
#include "platform/render/cairo_output.h"
#include "platform/sys/safe_save.h"

namespace {

unsigned char GreyOf(std::uint32_t rgb)
{
    const unsigned red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    // The weights add up to 1000 and the 500 rounds to nearest: white gives 255500 / 1000 = 255,
    // pure red 76745 / 1000 = 76. The top byte of the pixel is ignored.
    return static_cast<unsigned char>((red * 299 + green * 587 + blue * 114 + 500) / 1000);
}

}  // namespace

Error WriteGreyPng(cairo_surface_t* image, const std::filesystem::path& file)
{
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    // cairo writes an A8 surface as a grey PNG, its alpha bytes as the grey levels.
    const CairoSurface grey(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    if (cairo_surface_status(grey.get()) != CAIRO_STATUS_SUCCESS)
        return Error("no memory for a grey picture");
    const unsigned char* in = cairo_image_surface_get_data(image);
    unsigned char* out = cairo_image_surface_get_data(grey.get());
    // Rows may be padded and the two formats differ in width, so each surface is stepped by its
    // own stride.
    const int inStride = cairo_image_surface_get_stride(image);
    const int outStride = cairo_image_surface_get_stride(grey.get());
    for (int y = 0; y < height; ++y) {
        const auto row = static_cast<std::size_t>(y);
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(in + row * inStride);
        for (int x = 0; x < width; ++x)
            out[row * outStride + x] = GreyOf(pixels[x]);
    }
    // Tells cairo that the bytes were changed behind its back.
    cairo_surface_mark_dirty(grey.get());
    SafeSave png(file);
    const cairo_status_t status =
        cairo_surface_write_to_png_stream(grey.get(), WriteToSafeSave, &png);
    // The file is committed only when encoding and writing both went well.
    Error problem = CairoOutputProblem(png, status);
    if (!problem.failed())
        problem = png.commit();
    if (!problem.failed())
        return {};
    return Error("cannot write \"" + file.string() + "\": " + problem.message());
}
