// Pictures of one board of each type through the renderer `marvo render` uses, compared with
// stored images; MARVO_UPDATE_GOLDENS=1 rewrites them from the current output (look at each
// before committing it). A probe beside them finds the text's colour where the text is drawn,
// so a face painted over the text fails even without the stored pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "marvo/boards/direction_board.h"
#include "marvo/boards/place_name_board.h"
#include "marvo/toolkit/model_space.h"
#include "platform/db/block_reference.h"
#include "platform/render/canvas_view.h"
#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"
#include "tests/marvo/boards/board_drawing.h"

namespace {

constexpr int kPictureWidth = 240;
// A channel may differ this much (of 255) before a pixel counts as changed.
constexpr int kChannelTolerance = 40;

struct PictureCase {
    const char* name;
    BoardType type;
    char size;  // kNoSizeLetter for place-name boards
    bool pointsLeft;
    const char* text;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

const PictureCase kPictureCases[] = {
    {"e4_right", BoardType::E4, 'S', false, "Gdynia"},
    {"e4_left", BoardType::E4, 'S', true, "Gdynia"},
    {"e5_right", BoardType::E5, 'S', false, "Gdynia"},
    {"e5_left", BoardType::E5, 'S', true, "Gdynia"},
    {"e17a", BoardType::E17a, kNoSizeLetter, false, "Gdynia"},
    {"e18a", BoardType::E18a, kNoSizeLetter, false, "Gdynia"},
    {"e21", BoardType::E21, kNoSizeLetter, false, "Gdynia"},
};

class BoardPicture : public BoardTest, public testing::WithParamInterface<PictureCase> {
protected:
    // Draws the board's block and inserts it at the origin; the window round it.
    void SetUp() override
    {
        const PictureCase& c = GetParam();
        board = c.size == kNoSizeLetter ? PlaceNameBoard(c.type, c.text)
                                        : DirectionBoard(c.type, c.size, c.text, c.pointsLeft);
        const bool drawn = board.IsDirectionBoard()
                               ? DrawDirectionBoard(board, c.type == BoardType::E4 ? 5 : 0)
                               : DrawPlaceNameBoard(board);
        ASSERT_TRUE(drawn);
        auto reference = std::make_unique<ZcDbBlockReference>(ZcGePoint3d::kOrigin,
                                                              board.blockDefinition);
        ASSERT_TRUE(AppendToModelSpace(reference.get()));
        ZcDbExtents extents;
        ASSERT_EQ(reference->getGeomExtents(extents), Zcad::eOk);
        reference.release()->close();

        const double pad = 0.04 * (extents.maxPoint().x - extents.minPoint().x);
        window = Box2d{extents.minPoint().x - pad, extents.minPoint().y - pad,
                       extents.maxPoint().x + pad, extents.maxPoint().y + pad, false};
        options.window = window;
        options.width = kPictureWidth;
        options.height = static_cast<int>(std::lround(kPictureWidth * window.height() / window.width()));
        const ZcDbObjectPointer<ZcDbMText> text(BlockContent(board.blockDefinition)[0], ZcDb::kForRead);
        ASSERT_TRUE(text);
        textBox = DrawnTextOf(*text.object(), editor.database);
    }

    CairoSurface Render()
    {
        RenderReport report;
        CairoSurface image = RenderImage(editor.database, options, report);
        EXPECT_TRUE(image) << report.error;
        EXPECT_EQ(SkippedSummary(report.skipped), "");
        return image;
    }

    SignBoard board{BoardType::E17a};
    Box2d window;
    RenderOptions options;
    DrawnText textBox;
};

std::uint32_t Pixel(cairo_surface_t* s, int x, int y)
{
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

bool Near(std::uint32_t a, std::uint32_t b)
{
    for (const int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
            kChannelTolerance)
            return false;
    return true;
}

std::uint32_t Rgb(const ZcCmColor& color)
{
    return (std::uint32_t{color.red()} << 16) | (std::uint32_t{color.green()} << 8) | color.blue();
}

TEST_P(BoardPicture, TextShowsInItsColourOverTheFace)
{
    const CairoSurface image = Render();
    ASSERT_TRUE(image);
    cairo_surface_flush(image.get());
    ViewRequest request;
    request.area = window;
    request.width = options.width;
    request.height = options.height;
    const CanvasView view = FitView(request);
    const ZcGePoint2d topLeft = view.worldToCanvas.apply({textBox.left, textBox.top});
    const ZcGePoint2d bottomRight = view.worldToCanvas.apply({textBox.right, textBox.bottom});
    int inText = 0, textColoured = 0, faceColoured = 0;
    for (int y = static_cast<int>(std::ceil(topLeft.y)); y < static_cast<int>(bottomRight.y); ++y)
        for (int x = static_cast<int>(std::ceil(topLeft.x)); x < static_cast<int>(bottomRight.x); ++x) {
            ++inText;
            textColoured += Near(Pixel(image.get(), x, y), Rgb(board.foreground));
            faceColoured += Near(Pixel(image.get(), x, y), Rgb(board.background));
        }
    ASSERT_GT(inText, 100);
    // The glyphs cover a good share of their box, and the face shows between them.
    EXPECT_GT(textColoured, inText / 10) << textColoured << " of " << inText;
    EXPECT_GT(faceColoured, inText / 10) << faceColoured << " of " << inText;
}

TEST_P(BoardPicture, MatchesStoredImage)
{
    const PictureCase& c = GetParam();
    const CairoSurface actual = Render();
    ASSERT_TRUE(actual);
    const std::filesystem::path golden =
        std::filesystem::path(MARVO_SOURCE_DIR) / "tests/marvo/boards/golden" / (std::string(c.name) + ".png");
    const std::filesystem::path outDir = std::filesystem::path(MARVO_BINARY_DIR) / "boards-test-output";
    std::filesystem::create_directories(outDir);
    const auto output = outDir / (std::string(c.name) + ".png");
    ASSERT_EQ(WritePng(actual.get(), output), "");
    if (const char* update = std::getenv("MARVO_UPDATE_GOLDENS"); update && *update == '1') {
        std::filesystem::create_directories(golden.parent_path());
        std::filesystem::copy_file(output, golden, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "golden rewritten: " << golden;
    }
    const CairoSurface expected(cairo_image_surface_create_from_png(golden.c_str()));
    ASSERT_EQ(cairo_surface_status(expected.get()), CAIRO_STATUS_SUCCESS) << "no golden " << golden;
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
    const auto diffFile = outDir / (std::string(c.name) + ".diff.png");
    WritePng(diff.get(), diffFile);
    ADD_FAILURE() << changed << " pixels differ from " << golden << "; see " << output << " and "
                  << diffFile;
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardPicture, testing::ValuesIn(kPictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
