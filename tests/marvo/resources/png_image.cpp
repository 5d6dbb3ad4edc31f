/*
 * Decodes PNG data held in memory and measures how much of the picture is pure black and pure
 * white. CheckedShades ties the steps together: it compares the declared size, decodes through
 * DecodePng, which feeds cairo from ReadPng, compares the decoded size and hands the surface to
 * ShadesOf.
 */
#include "tests/marvo/resources/png_image.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include <gtest/gtest.h>

namespace {

struct PngReader {
    std::string_view rest;
};

cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length)
{
    auto& reader = *static_cast<PngReader*>(closure);
    // Cairo asks for exactly length bytes, so data cut short must end in an error and not in a
    // partial copy.
    if (reader.rest.size() < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader.rest.data(), length);
    reader.rest.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

CairoSurface DecodePng(const std::string& png)
{
    PngReader reader{png};
    return CairoSurface(cairo_image_surface_create_from_png_stream(ReadPng, &reader));
}

Shades ShadesOf(cairo_surface_t* image)
{
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    int white = 0, black = 0;
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes and can be larger than the pixels of a row need, so each row is
        // found from it.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            // Drops the top byte so that only the colour counts: 0xFF808080 becomes 0x808080,
            // neither white nor black.
            const std::uint32_t rgb = row[x] & 0xFFFFFF;
            white += rgb == 0xFFFFFF;
            black += rgb == 0;
        }
    }
    const double pixels = double(width) * height;
    return {white / pixels, black / pixels};
}

Shades CheckedShades(const ImageResource* picture, int width, int height)
{
    if (picture == nullptr) {
        ADD_FAILURE() << "no picture";
        // Both shares are zero here, so a caller's lower limits fail as well.
        return {};
    }
    EXPECT_EQ(picture->width, width);
    EXPECT_EQ(picture->height, height);
    const CairoSurface image = DecodePng(picture->png);
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
        ADD_FAILURE() << "not a PNG";
        return {};
    }
    EXPECT_EQ(cairo_image_surface_get_width(image.get()), width);
    EXPECT_EQ(cairo_image_surface_get_height(image.get()), height);
    return ShadesOf(image.get());
}
