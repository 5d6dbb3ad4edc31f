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
#include "tests/platform/render/golden_picture.h"

namespace {

// In pixels. The height follows from the board's shape, so a change here alters the size of the
// pictures and the stored images no longer fit.
constexpr int kPictureWidth = 240;

struct PictureCase {
    // Names both the test and its stored image, as in e4_left.png, so renaming a case means
    // renaming the image.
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
        // The size letter decides which kind of board is set up, so a direction board's row needs
        // a real letter.
        board = c.size == kNoSizeLetter ? PlaceNameBoard(c.type, c.text)
                                        : DirectionBoard(c.type, c.size, c.text, c.pointsLeft);
        const bool drawn = board.IsDirectionBoard()
                               ? DrawDirectionBoard(board, c.type == BoardType::E4 ? 5 : 0)
                               : DrawPlaceNameBoard(board);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // count on the window and the text box being filled in.
        ASSERT_TRUE(drawn);
        auto reference = std::make_unique<ZcDbBlockReference>(ZcGePoint3d::kOrigin,
                                                              board.blockDefinition);
        // Until it is appended the reference belongs to the unique_ptr. Afterwards the drawing
        // owns it, so it is released and closed below, not deleted.
        ASSERT_TRUE(AppendToModelSpace(reference.get()));
        ZcDbExtents extents;
        ASSERT_EQ(reference->getGeomExtents(extents), Zcad::eOk);
        reference.release()->close();

        // The margin is 4 percent of the width on all four sides: a board 1000 wide gets 40 on
        // each.
        const double pad = 0.04 * (extents.maxPoint().x - extents.minPoint().x);
        window = Box2d{extents.minPoint().x - pad, extents.minPoint().y - pad,
                       extents.maxPoint().x + pad, extents.maxPoint().y + pad, false};
        options.window = window;
        options.width = kPictureWidth;
        // Keeps the window's proportions, so the board is not stretched. A window of 1080 by 610
        // would give 240 * 610 / 1080 = 135.6, rounded to 136.
        options.height = static_cast<int>(std::lround(kPictureWidth * window.height() / window.width()));
        // The text is the first entity appended to the block. The reference sits at the origin,
        // unturned and unscaled, so the text's place in the block is also its place in the
        // drawing.
        const ZcDbObjectPointer<ZcDbMText> text(BlockContent(board.blockDefinition)[0], ZcDb::kForRead);
        ASSERT_TRUE(text);
        textBox = DrawnTextOf(*text.object(), editor.database);
    }

    // Returns null on failure, since a GoogleTest ASSERT cannot be used in a function that returns
    // a value; callers assert on the result.
    CairoSurface Render()
    {
        Expected<RenderedImage> rendered = RenderImage(editor.database, options);
        EXPECT_TRUE(rendered.ok()) << rendered.error();
        if (!rendered.ok())
            return nullptr;
        // An entity the renderer skipped would be missing from the picture, so a skip counts as a
        // failure.
        EXPECT_EQ(SkippedSummary(rendered->report.skipped), "");
        return std::move(rendered->image);
    }

    SignBoard board{BoardType::E17a};
    Box2d window;
    RenderOptions options;
    DrawnText textBox;
};

// Packs the colour as 0xRRGGBB: red 255, green 128 and blue 0 give 0xFF8000.
std::uint32_t Rgb(const ZcCmColor& color)
{
    return (std::uint32_t{color.red()} << 16) | (std::uint32_t{color.green()} << 8) | color.blue();
}

TEST_P(BoardPicture, TextShowsInItsColourOverTheFace)
{
    const CairoSurface image = Render();
    ASSERT_TRUE(image);
    // Cairo wants pending drawing flushed before the pixels are read directly.
    cairo_surface_flush(image.get());
    // The same window and size as in the render options, so that the view maps the text box onto
    // the pixels where the text was drawn.
    ViewRequest request;
    request.area = window;
    request.width = options.width;
    request.height = options.height;
    const CanvasView view = *FitView(request);
    // Canvas y runs downward, so the text's top gives the smaller y and the loops below count
    // upward from it.
    const ZcGePoint2d topLeft = view.worldToCanvas.apply({textBox.left, textBox.top});
    const ZcGePoint2d bottomRight = view.worldToCanvas.apply({textBox.right, textBox.bottom});
    int inText = 0, textColoured = 0, faceColoured = 0;
    // Rounding the start up and the end down keeps to pixels that lie wholly in the box: from 10.2
    // to 20.7 the loop visits 11 to 19.
    for (int y = static_cast<int>(std::ceil(topLeft.y)); y < static_cast<int>(bottomRight.y); ++y)
        for (int x = static_cast<int>(std::ceil(topLeft.x)); x < static_cast<int>(bottomRight.x); ++x) {
            ++inText;
            textColoured += NearlySamePixel(PixelAt(image.get(), x, y), Rgb(board.foreground));
            faceColoured += NearlySamePixel(PixelAt(image.get(), x, y), Rgb(board.background));
        }
    // Makes sure the box covers enough pixels for the shares to mean something. With 1000 pixels,
    // more than 100 must have the text's colour and more than 100 the face's.
    ASSERT_GT(inText, 100);
    // The glyphs cover a good share of their box, and the face shows between them.
    EXPECT_GT(textColoured, inText / 10) << textColoured << " of " << inText;
    EXPECT_GT(faceColoured, inText / 10) << faceColoured << " of " << inText;
}

// Catches changes the colour count cannot see, such as a moved border or a wrong outline.
TEST_P(BoardPicture, MatchesStoredImage)
{
    const PictureCase& c = GetParam();
    const CairoSurface actual = Render();
    ASSERT_TRUE(actual);
    ExpectGoldenPicture(actual.get(),
                        std::filesystem::path(MARVO_SOURCE_DIR) / "tests/marvo/boards/golden" /
                            (std::string(c.name) + ".png"),
                        std::filesystem::path(MARVO_BINARY_DIR) / "boards-test-output");
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardPicture, testing::ValuesIn(kPictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
