/*
 * Checks the nested rounded rectangles that make up a place name board, from the single outline to
 * the finished block. RoundedRectangle is tested first on its own, without a drawing; the later
 * tests draw into a block and compare its entities with the same eight-vertex pattern, built by
 * RoundedVertices. Those block tests depend on the order of entities: outlines from the outside
 * in, then fills in the same order, with a text in front when a whole board is drawn.
 */
#include "marvo/boards/rounded_board.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "marvo/boards/place_name_board.h"
#include "marvo/toolkit/block_definitions.h"
#include "platform/db/polyline.h"
#include "tests/marvo/boards/board_drawing.h"

namespace {

// −tan(90° / 4): a quarter circle turning clockwise.
constexpr double kCorner = -0.41421356237309503;

using Vertex = ZcDbPolyline::Vertex;

// The eight vertices of the Part's table for the rectangle from (left, bottom) to (right, top)
// with corner radius r, widths 0.
std::vector<Vertex> RoundedVertices(double left, double bottom, double right, double top, double r)
{
    // Starts on the bottom edge beside the left corner and runs up the left side, over the top and
    // down the right. A bulge belongs to the segment that leaves its vertex, so the vertex
    // entering a corner carries kCorner and the one leaving it carries 0. With left -500, bottom 0
    // and r 30, the first arc runs from (-470, 0) to (-500, 30).
    return {
        {{left + r, bottom}, kCorner, 0, 0}, {{left, bottom + r}, 0, 0, 0},
        {{left, top - r}, kCorner, 0, 0},    {{left + r, top}, 0, 0, 0},
        {{right - r, top}, kCorner, 0, 0},   {{right, top - r}, 0, 0, 0},
        {{right, bottom + r}, kCorner, 0, 0}, {{right - r, bottom}, 0, 0, 0},
    };
}

// Coordinates and bulges get a tolerance because they are computed, while widths are passed
// through and must match exactly.
void ExpectVertices(const std::vector<Vertex>& actual, const std::vector<Vertex>& expected,
                    const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(what + " vertex " + std::to_string(i));
        EXPECT_NEAR(actual[i].point.x, expected[i].point.x, 1e-9);
        EXPECT_NEAR(actual[i].point.y, expected[i].point.y, 1e-9);
        EXPECT_NEAR(actual[i].bulge, expected[i].bulge, 1e-12);
        EXPECT_EQ(actual[i].startWidth, expected[i].startWidth);
        EXPECT_EQ(actual[i].endWidth, expected[i].endWidth);
    }
}

TEST(RoundedRectangle, IsTheEightVertexTableClockwiseWithQuarterCircleCorners)
{
    // The last three arguments are the corner radius, the inset and the line width. The result is
    // owned by the caller.
    const std::unique_ptr<ZcDbPolyline> outline =
        RoundedRectangle({-500, 0, 0}, {500, 530, 0}, 30, 0, 0);
    EXPECT_TRUE(outline->isClosed());
    EXPECT_EQ(outline->layer(), "0");
    EXPECT_TRUE(outline->objectId().isNull());  // not added to the drawing
    // Ties the literal to its formula: a bulge is the tangent of a quarter of the arc's angle,
    // here tan(22.5°), negative for clockwise.
    EXPECT_NEAR(kCorner, -std::tan(std::numbers::pi / 2 / 4), 1e-15);
    // Written out by hand instead of through RoundedVertices, so that this test does not lean on
    // the helper the others use.
    const std::vector<Vertex> expected = {
        {{-470, 0}, kCorner, 0, 0}, {{-500, 30}, 0, 0, 0}, {{-500, 500}, kCorner, 0, 0},
        {{-470, 530}, 0, 0, 0},     {{470, 530}, kCorner, 0, 0}, {{500, 500}, 0, 0, 0},
        {{500, 30}, kCorner, 0, 0}, {{470, 0}, 0, 0, 0},
    };
    ExpectVertices(outline->vertices(), expected, "outline");
}

TEST(RoundedRectangle, InsetMovesEverySideInAndWidthGoesToEveryVertex)
{
    // Inset 7 turns the sides -200, 10, 300, 110 into -193, 17, 293, 103. The radius stays 4: it
    // is taken as given and not reduced by the inset.
    const std::unique_ptr<ZcDbPolyline> outline =
        RoundedRectangle({-200, 10, 0}, {300, 110, 0}, 4, 7, 2.5);
    std::vector<Vertex> expected = RoundedVertices(-193, 17, 293, 103, 4);
    for (Vertex& vertex : expected)
        vertex.startWidth = vertex.endWidth = 2.5;
    ExpectVertices(outline->vertices(), expected, "outline");
}

// The rectangles list needs as many entries as outlines says, because the test indexes it by
// outline.
struct PlaceNameCase {
    BoardType type;
    std::size_t outlines;
    std::size_t fills;
    // The corners (left, bottom, right, top) and radius of each outline, outside in.
    std::vector<std::array<double, 5>> rectangles;
};

void PrintTo(const PlaceNameCase& c, std::ostream* os) { *os << SignBoard(c.type).typeName; }

class PlaceNameOutlines : public BoardTest, public testing::WithParamInterface<PlaceNameCase> {};

// The Part's numbers for a short text (W = 1000): E-17a and E-18a have an outer rim 5 wide, a
// band 20 wide and the face; E-21 has no rim and a band 25 wide.
const PlaceNameCase kPlaceNameCases[] = {
    {BoardType::E17a, 3, 3,
     {{-500, 0, 500, 530, 30}, {-495, 5, 495, 525, 25}, {-475, 25, 475, 505, 5}}},
    {BoardType::E18a, 3, 3,
     {{-500, 0, 500, 530, 30}, {-495, 5, 495, 525, 25}, {-475, 25, 475, 505, 5}}},
    {BoardType::E21, 2, 2, {{-500, 0, 500, 530, 30}, {-475, 25, 475, 505, 5}}},
};

TEST_P(PlaceNameOutlines, ShortTextGivesTheStandardBoardsNestedOutlinesAndFills)
{
    const PlaceNameCase& c = GetParam();
    // "Ed" is short enough to keep the board at its minimum width of 1000, hence the sides at -500
    // and 500 in the table.
    SignBoard board = PlaceNameBoard(c.type, "Ed");
    ASSERT_TRUE(DrawPlaceNameBoard(board));
    const std::vector<ZcDbObjectId> content = BlockContent(board.blockDefinition);
    // The text, the outlines outside in, their fills; E-18a's stripe and its fill come last.
    const std::size_t stripe = c.type == BoardType::E18a ? 2 : 0;
    // Gives 7 for E-17a, 9 for E-18a and 5 for E-21. The iterator arithmetic below relies on this
    // size, so the test must stop here if it differs.
    ASSERT_EQ(content.size(), 1 + c.outlines + c.fills + stripe);
    EXPECT_TRUE(ZcDbObjectPointer<ZcDbMText>(content[0], ZcDb::kForRead));
    const std::vector<ZcDbObjectId> outlines(content.begin() + 1,
                                             content.begin() + 1 + static_cast<long>(c.outlines));
    const std::vector<ZcDbObjectId> fills(content.begin() + 1 + static_cast<long>(c.outlines),
                                          content.end() - static_cast<long>(stripe));
    ASSERT_EQ(fills.size(), c.fills);

    // Colours outside in: rim background, band foreground, face background.
    std::vector<ZcCmColor> colors;
    // Without a rim the list starts with the band, which keeps colors[i] in step with outlines[i].
    if (c.outlines == 3)
        colors.push_back(board.background);
    colors.push_back(board.foreground);
    colors.push_back(board.background);
    for (std::size_t i = 0; i < c.outlines; ++i) {
        SCOPED_TRACE("outline " + std::to_string(i));
        const ZcDbObjectPointer<ZcDbPolyline> outline(outlines[i], ZcDb::kForRead);
        ASSERT_TRUE(outline);
        EXPECT_TRUE(outline->isClosed());
        EXPECT_EQ(outline->layer(), "0");
        EXPECT_EQ(outline->color(), colors[i]);
        // The radius shrinks with the inset, which keeps the corners concentric: 30, then 30 - 5 =
        // 25, then 25 - 20 = 5. E-21 goes from 30 to 5 in one step of 25.
        const auto& [left, bottom, right, top, r] = c.rectangles[i];
        ExpectVertices(outline->vertices(), RoundedVertices(left, bottom, right, top, r), "outline");
    }
    for (std::size_t i = 0; i < c.fills; ++i) {
        SCOPED_TRACE("fill " + std::to_string(i));
        const ZcDbObjectPointer<ZcDbHatch> fill(fills[i], ZcDb::kForRead);
        ASSERT_TRUE(fill);
        EXPECT_TRUE(fill->isSolidFill());
        EXPECT_EQ(fill->layer(), "0");
        EXPECT_EQ(fill->color(), colors[i]);
        // Each fill lies between its outline and the next one in; the face's has no hole.
        const bool face = i + 1 == c.fills;
        // Two loops make a ring, with the next outline as its hole. Since the face is excluded,
        // outlines[i + 1] below stays in range.
        ASSERT_EQ(fill->numLoops(), face ? 1 : 2);
        EXPECT_EQ(fill->loops()[0].sourceIds, std::vector<ZcDbObjectId>{outlines[i]});
        if (!face) {
            EXPECT_EQ(fill->loops()[1].sourceIds, std::vector<ZcDbObjectId>{outlines[i + 1]});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Types, PlaceNameOutlines, testing::ValuesIn(kPlaceNameCases),
                         [](const auto& info) {
                             std::string name = SignBoard(info.param.type).typeName;
                             // GoogleTest does not accept a hyphen in a test name, so it is
                             // removed from the type name.
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(BoardTest, DrawRoundedBoardListsTheOutlinesAndFillsOutsideInTheFaceLast)
{
    const ZcCmColor background = ZcCmColor::fromIndex(3), foreground = ZcCmColor::fromIndex(7);
    for (const double rim : {5.0, 0.0}) {
        // A separate name for each rim makes the second pass start with a new block instead of
        // adding to the first one.
        const std::string name = "Rounded" + std::to_string(static_cast<int>(rim));
        std::vector<ZcDbObjectId> fills, outlines;
        {
            const BlockDefinition block = GetOrCreateBlockDefinition(name, ZcDb::kForWrite);
            ASSERT_TRUE(block);
            // The band is 5 wide. With rim 5 the face's radius is 10 - 5 - 5 = 0: the two vertices
            // of each corner coincide, yet eight vertices with their bulges are still expected.
            // With rim 0 the radius is 5.
            DrawRoundedBoard({0, 0, 0}, {200, 100, 0}, 10, rim, 5, background, foreground, fills,
                             outlines, *block.object());
        }
        // DrawRoundedBoard adds no text, so the outlines start at the first entity here and not at
        // the second.
        const std::vector<ZcDbObjectId> content = BlockContent(editor.database, name);
        const std::size_t layers = rim > 0 ? 3 : 2;
        ASSERT_EQ(outlines.size(), layers);
        ASSERT_EQ(fills.size(), layers);
        // Outlines first, then the fills, each list in the order appended.
        EXPECT_EQ(std::vector<ZcDbObjectId>(content.begin(), content.begin() + static_cast<long>(layers)),
                  outlines);
        EXPECT_EQ(std::vector<ZcDbObjectId>(content.begin() + static_cast<long>(layers), content.end()),
                  fills);
        // The innermost outline, last in the list, is the face inset by rim + band.
        ExpectVertices(VerticesOf(outlines.back()),
                       RoundedVertices(rim + 5, rim + 5, 200 - rim - 5, 100 - rim - 5, 10 - rim - 5),
                       name);
    }
}

}  // namespace
