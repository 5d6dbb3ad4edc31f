// A three-line information table through the renderer `marvo render` uses, compared with the
// stored image; MARVO_UPDATE_GOLDENS=1 rewrites it from the current output (look at it before
// committing it). Changed pixels are painted red in a diff image beside the output.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "marvo/infotable/infotable_block.h"
#include "marvo/toolkit/model_space.h"
#include "platform/db/block_reference.h"
#include "platform/db/font_finder.h"
#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"
#include "tests/marvo/toolkit/scripted_editor.h"

namespace {

constexpr int kPictureWidth = 240;
// A channel may differ this much (of 255) before a pixel counts as changed.
constexpr int kChannelTolerance = 40;
constexpr const char* kName = "three_lines";

ZcCmColor Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b, int index)
{
    ZcCmColor color;
    color.setRGB(r, g, b, index);
    return color;
}

std::uint32_t Pixel(cairo_surface_t* s, int x, int y)
{
    const unsigned char* row =
        cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

bool Near(std::uint32_t a, std::uint32_t b)
{
    for (const int shift : {0, 8, 16}) {
        const int difference =
            static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(difference) > kChannelTolerance)
            return false;
    }
    return true;
}

// The table of the dialog's defaults: black text and band on a white table, 900 wide.
TEST(InfoTablePicture, ThreeLinesMatchTheStoredImage)
{
    SetFontSearchPath({MARVO_SOURCE_DIR "/install/fonts"});
    ScriptedEditor editor;
    const ZcDbObjectId block = BuildInfoTableBlock("PARKING\nP+R\nBus 200 m", 102, 900,
                                                   Rgb(255, 255, 255, 7), Rgb(0, 0, 0, 250));
    ASSERT_FALSE(block.isNull());
    auto reference = std::make_unique<ZcDbBlockReference>(ZcGePoint3d::kOrigin, block);
    ASSERT_TRUE(AppendToModelSpace(reference.get()));
    ZcDbExtents extents;
    ASSERT_EQ(reference->getGeomExtents(extents), Zcad::eOk);
    reference.release()->close();

    const double pad = 0.04 * (extents.maxPoint().x - extents.minPoint().x);
    RenderOptions options;
    options.window = Box2d{extents.minPoint().x - pad, extents.minPoint().y - pad,
                           extents.maxPoint().x + pad, extents.maxPoint().y + pad, false};
    options.width = kPictureWidth;
    options.height = static_cast<int>(
        std::lround(kPictureWidth * options.window->height() / options.window->width()));
    // On a black page the white rim shows round the black band.
    options.background = Background::kBlack;
    RenderReport report;
    const CairoSurface actual = RenderImage(editor.database, options, report);
    ASSERT_TRUE(actual) << report.error;
    EXPECT_EQ(SkippedSummary(report.skipped), "");

    const std::filesystem::path golden = std::filesystem::path(MARVO_SOURCE_DIR) /
                                         "tests/marvo/infotable/golden" /
                                         (std::string(kName) + ".png");
    const std::filesystem::path outDir =
        std::filesystem::path(MARVO_BINARY_DIR) / "infotable-test-output";
    std::filesystem::create_directories(outDir);
    const auto output = outDir / (std::string(kName) + ".png");
    ASSERT_EQ(WritePng(actual.get(), output), "");
    if (const char* update = std::getenv("MARVO_UPDATE_GOLDENS"); update && *update == '1') {
        std::filesystem::create_directories(golden.parent_path());
        std::filesystem::copy_file(output, golden,
                                   std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "golden rewritten: " << golden;
    }
    const CairoSurface expected(cairo_image_surface_create_from_png(golden.c_str()));
    ASSERT_EQ(cairo_surface_status(expected.get()), CAIRO_STATUS_SUCCESS)
        << "no golden " << golden;
    ASSERT_EQ(cairo_image_surface_get_width(expected.get()), options.width);
    ASSERT_EQ(cairo_image_surface_get_height(expected.get()), options.height);
    cairo_surface_flush(actual.get());
    cairo_surface_flush(expected.get());

    const int w = options.width, h = options.height;
    const CairoSurface diff(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    auto* out = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(diff.get()));
    const int stride = cairo_image_surface_get_stride(diff.get()) / 4;
    int changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = Pixel(actual.get(), x, y);
            const bool same = Near(a, Pixel(expected.get(), x, y));
            changed += !same;
            // The picture faded, changed pixels red.
            out[y * stride + x] = same ? 0xFFFFFF - ((0xFFFFFF - a) >> 2 & 0x3F3F3F) : 0xFF0000;
        }
    if (changed == 0)
        return;
    cairo_surface_mark_dirty(diff.get());
    const auto diffFile = outDir / (std::string(kName) + ".diff.png");
    WritePng(diff.get(), diffFile);
    ADD_FAILURE() << changed << " pixels differ from " << golden << "; see " << output << " and "
                  << diffFile;
}

}  // namespace
