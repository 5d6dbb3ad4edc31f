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
#include "tests/platform/render/golden_picture.h"

namespace {

constexpr int kPictureWidth = 240;
constexpr const char* kName = "three_lines";

ZcCmColor Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b, int index)
{
    ZcCmColor color;
    color.setRGB(r, g, b, index);
    return color;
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
    const Expected<RenderedImage> rendered = RenderImage(editor.database, options);
    ASSERT_TRUE(rendered.ok()) << rendered.error();
    const CairoSurface& actual = rendered->image;
    EXPECT_EQ(SkippedSummary(rendered->report.skipped), "");

    ExpectGoldenPicture(actual.get(),
                        std::filesystem::path(MARVO_SOURCE_DIR) / "tests/marvo/infotable/golden" /
                            (std::string(kName) + ".png"),
                        std::filesystem::path(MARVO_BINARY_DIR) / "infotable-test-output");
}

}  // namespace
