#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "marvo/resources/marvo_resources.h"
#include "platform/render/cairo_handles.h"
#include "platform/sys/resources.h"

namespace {

constexpr int kIds[] = {8088, 8090};  // Triangle, Paralell

struct PngReader {
    std::string_view rest;
};

cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length)
{
    auto& reader = *static_cast<PngReader*>(closure);
    if (reader.rest.size() < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader.rest.data(), length);
    reader.rest.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

CairoSurface Decode(const std::string& png)
{
    PngReader reader{png};
    return CairoSurface(cairo_image_surface_create_from_png_stream(ReadPng, &reader));
}

struct Shades {
    double white = 0.0, black = 0.0;  // shares of the pixels
};

// The drawing is black lines and texts on white; anti-aliased edges are neither.
Shades ShadesOf(cairo_surface_t* image)
{
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    int white = 0, black = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = row[x] & 0xFFFFFF;
            white += rgb == 0xFFFFFF;
            black += rgb == 0;
        }
    }
    const double pixels = double(width) * height;
    return {white / pixels, black / pixels};
}

TEST(IslandPictures, BothBitmapsAreBlackOnWhiteSketchesOfTheirSize)
{
    const ZcResourceModule module(MarvoResources());
    for (const int id : kIds) {
        SCOPED_TRACE(id);
        const ImageResource* bitmap = FindBitmap(id);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->width, 500);
        EXPECT_EQ(bitmap->height, 300);
        const CairoSurface image = Decode(bitmap->png);
        ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(image.get()), 500);
        EXPECT_EQ(cairo_image_surface_get_height(image.get()), 300);
        const Shades shades = ShadesOf(image.get());
        EXPECT_GT(shades.white, 0.85);
        EXPECT_GT(shades.black, 0.01);
    }
}

TEST(IslandPictures, EachTypeHasItsOwnPicture)
{
    const auto& bitmaps = MarvoResources().bitmaps;
    ASSERT_EQ(bitmaps.size(), 2u);
    EXPECT_NE(bitmaps.at(kIds[0]).png, bitmaps.at(kIds[1]).png);
}

}  // namespace
