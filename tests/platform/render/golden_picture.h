#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/cairo_handles.h"
#include "platform/render/png_writer.h"

// A pixel of an RGB image as 0xRRGGBB.
inline std::uint32_t PixelAt(cairo_surface_t* image, int x, int y)
{
    cairo_surface_flush(image);
    const unsigned char* row =
        cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

// Equal but for antialiasing noise: every channel within a few steps.
inline bool NearlySamePixel(std::uint32_t a, std::uint32_t b)
{
    constexpr int kChannelTolerance = 40;
    for (const int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
            kChannelTolerance)
            return false;
    }
    return true;
}

// Compares the picture with the stored one at `golden`. The picture goes to outDir under the
// golden's name and, when they differ, a diff image beside it (the picture faded, changed pixels
// red). MARVO_UPDATE_GOLDENS=1 rewrites the stored picture instead.
inline void ExpectGoldenPicture(cairo_surface_t* actual, const std::filesystem::path& golden,
                                const std::filesystem::path& outDir)
{
    std::filesystem::create_directories(outDir);
    const std::filesystem::path output = outDir / golden.filename();
    ASSERT_EQ(WritePng(actual, output).text(), "");
    if (const char* update = std::getenv("MARVO_UPDATE_GOLDENS"); update && *update == '1') {
        std::filesystem::create_directories(golden.parent_path());
        std::filesystem::copy_file(output, golden, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "golden rewritten: " << golden;
    }
    const CairoSurface expected(cairo_image_surface_create_from_png(golden.c_str()));
    ASSERT_EQ(cairo_surface_status(expected.get()), CAIRO_STATUS_SUCCESS) << "no golden " << golden;
    const int w = cairo_image_surface_get_width(actual), h = cairo_image_surface_get_height(actual);
    ASSERT_EQ(cairo_image_surface_get_width(expected.get()), w);
    ASSERT_EQ(cairo_image_surface_get_height(expected.get()), h);
    const CairoSurface diff(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    auto* out = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(diff.get()));
    const int stride = cairo_image_surface_get_stride(diff.get()) / 4;
    int changed = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = PixelAt(actual, x, y);
            const bool same = NearlySamePixel(a, PixelAt(expected.get(), x, y));
            changed += !same;
            out[y * stride + x] = same ? 0xFFFFFF - ((0xFFFFFF - a) >> 2 & 0x3F3F3F) : 0xFF0000;
        }
    }
    if (changed == 0)
        return;
    cairo_surface_mark_dirty(diff.get());
    const std::filesystem::path diffFile = outDir / (golden.stem().string() + ".diff.png");
    EXPECT_EQ(WritePng(diff.get(), diffFile).text(), "");
    ADD_FAILURE() << changed << " pixels differ from " << golden << "; see " << output << " and "
                  << diffFile;
}
