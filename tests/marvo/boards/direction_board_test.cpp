/*
 * Draws arrow-shaped boards into block definitions and compares the polylines, hatches and text
 * found there with positions worked out in the tests. Expected lengths come from the width of the
 * text actually drawn, so a whole board is drawn and read back before its outline is predicted;
 * two tests leave out the text and call DrawArrowBoard with a fixed length instead. The square end
 * lies on x = 0, the axis on y = 0 and the tip at x = L, or at -L when the board points left. The
 * last tests cover a repeated block name and a block that cannot be created.
 */
#include "marvo/boards/direction_board.h"

#include <gtest/gtest.h>

#include <cmath>

#include "marvo/toolkit/block_definitions.h"
#include "marvo/toolkit/entity_measures.h"
#include "tests/marvo/boards/board_drawing.h"

namespace {

using Corners = std::vector<ZcGePoint2d>;

// Compares by index, so the starting vertex and the direction of travel count as well as the
// shape. Bulge 0 requires straight sides, and both widths must be exactly -1.
void ExpectOutline(ZcDbObjectId id, const Corners& expected, const std::string& what,
                   double tolerance = 1e-9)
{
    const std::vector<ZcDbPolyline::Vertex> vertices = VerticesOf(id);
    // A failed ASSERT returns from this helper only, and the calling test goes on. It is needed
    // here because the loop indexes vertices by the expected size.
    ASSERT_EQ(vertices.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(what + " vertex " + std::to_string(i));
        EXPECT_NEAR(vertices[i].point.x, expected[i].x, tolerance);
        EXPECT_NEAR(vertices[i].point.y, expected[i].y, tolerance);
        EXPECT_EQ(vertices[i].bulge, 0.0);
        EXPECT_EQ(vertices[i].startWidth, -1.0);
        EXPECT_EQ(vertices[i].endWidth, -1.0);
    }
}

// A drawn direction board read back from its block: the text, the outlines and the fills.
struct DrawnBoard {
    ZcDbObjectId textId;
    std::vector<ZcDbObjectId> outlines, fills;
    double textWidth = 0;  // ExtentsWidth of the text
    DrawnText drawn;
};

// Relies on the text being the first entity in the block and sorts the rest by class. GoogleTest's
// ASSERT macros need a void function, so this one uses EXPECT with an early return; an empty block
// gives empty lists and width 0.
DrawnBoard Read(const SignBoard& board, const ZcDbDatabase& database)
{
    DrawnBoard read;
    const std::vector<ZcDbObjectId> content = BlockContent(board.blockDefinition);
    EXPECT_FALSE(content.empty());
    if (content.empty())
        return read;
    read.textId = content[0];
    read.outlines = OfKind<ZcDbPolyline>(content);
    read.fills = OfKind<ZcDbHatch>(content);
    // Text, polylines and hatches must account for the whole block, so a stray entity of another
    // class fails here.
    EXPECT_EQ(content.size(), 1 + read.outlines.size() + read.fills.size());
    const ZcDbObjectPointer<ZcDbMText> text(read.textId, ZcDb::kForRead);
    EXPECT_TRUE(text);
    if (text) {
        read.textWidth = ExtentsWidth(*text.object());
        read.drawn = DrawnTextOf(*text.object(), database);
    }
    return read;
}

TEST_F(BoardTest, E5MediumIsTheArrowOfTheFormulasForItsMeasuredText)
{
    SignBoard board = DirectionBoard(BoardType::E5, 'S', "Gdynia");
    ASSERT_TRUE(DrawDirectionBoard(board, 0));
    const DrawnBoard read = Read(board, editor.database);
    // E-5 has no rim: two outlines, two fills.
    ASSERT_EQ(read.outlines.size(), 2u);
    ASSERT_EQ(read.fills.size(), 2u);
    const double w = read.textWidth;
    // The board's measure is the renderer's measure of the text in the style's font.
    EXPECT_NEAR(w, read.drawn.measuredWidth, 1e-9);
    EXPECT_EQ(read.drawn.fontName, "Sevrata.ttf");
    // Margin, half the height for the head, text, margin. A text 400 wide would give L = 750, the
    // length used in the next test.
    const double L = 100 + 150 + w + 100;
    ExpectOutline(read.outlines[0], {{0, -150}, {L - 150, -150}, {L, 0}, {L - 150, 150}, {0, 150}},
                  "outline 2");
    // The square end and the long sides move in by the band of 25, but the shoulder stays at L -
    // 150 and the tip is set back by 60, a fifth of the height. The face is therefore not a
    // parallel offset of the outer arrow.
    ExpectOutline(read.outlines[1],
                  {{25, -125}, {L - 150, -125}, {L - 60, 0}, {L - 150, 125}, {25, 125}}, "outline 3");

    const ZcDbObjectPointer<ZcDbMText> text(read.textId, ZcDb::kForRead);
    EXPECT_EQ(text->contents(), "Gdynia");
    EXPECT_EQ(text->location(), ZcGePoint3d(100, 0, 0));
    EXPECT_EQ(text->attachment(), ZcDbMText::kMiddleLeft);
    EXPECT_EQ(static_cast<int>(text->attachment()), 4);
    EXPECT_EQ(text->textHeight(), 132);
    EXPECT_EQ(text->textStyleName().str(), "Sevrat");
    EXPECT_EQ(text->color(), board.foreground);
    EXPECT_EQ(text->layer(), "0");
    // The text g from the square end and g from the shoulder, inside the face's height.
    EXPECT_NEAR(read.drawn.left, 100, 1e-9);
    EXPECT_NEAR(read.drawn.right, 100 + w, 1e-9);
    EXPECT_NEAR((L - 150) - read.drawn.right, 100, 1e-9);
    // Middle attachment centres the 132 high capitals on y = 0, which puts the baseline at -66.
    // The y in Gdynia reaches below that, hence the separate check against the face's lower edge
    // at -125.
    EXPECT_NEAR(read.drawn.baseline, -66, 1e-9);
    EXPECT_GT(read.drawn.bottom, -125);
    EXPECT_LT(read.drawn.top, 125);
}

TEST_F(BoardTest, WorkedSizeMediumWithText400Wide)
{
    std::vector<ZcDbObjectId> fills, outlines;
    {
        // The braces end the life of this block, opened for write, before the outlines are read
        // back through their ids.
        const BlockDefinition block = GetOrCreateBlockDefinition("Worked", ZcDb::kForWrite);
        ASSERT_TRUE(block);
        // Length 750 is 100 + 150 + 400 + 100. Rim 0 leaves out the outermost outline, and false
        // puts the tip at positive x.
        DrawArrowBoard(750, 300, 0, 25, false, ZcCmColor::fromIndex(7), ZcCmColor::fromIndex(5),
                       fills, outlines, *block.object());
    }
    ASSERT_EQ(outlines.size(), 2u);
    ASSERT_EQ(fills.size(), 2u);
    ExpectOutline(outlines[0], {{0, -150}, {600, -150}, {750, 0}, {600, 150}, {0, 150}}, "outline 2");
    ExpectOutline(outlines[1], {{25, -125}, {600, -125}, {690, 0}, {600, 125}, {25, 125}},
                  "outline 3");
    // Outlines first, then the fills, as appended.
    std::vector<ZcDbObjectId> appended = outlines;
    appended.insert(appended.end(), fills.begin(), fills.end());
    EXPECT_EQ(BlockContent(editor.database, "Worked"), appended);
}

TEST_F(BoardTest, E4HasARimAndItsShoulderMovesIn12_0711)
{
    const ZcCmColor green = SignBoard(BoardType::E4).background;
    const ZcCmColor white = SignBoard(BoardType::E4).foreground;
    std::vector<ZcDbObjectId> fills, outlines;
    {
        const BlockDefinition block = GetOrCreateBlockDefinition("E4Arrow", ZcDb::kForWrite);
        ASSERT_TRUE(block);
        DrawArrowBoard(750, 300, 5, 25, false, green, white, fills, outlines, *block.object());
    }
    ASSERT_EQ(outlines.size(), 3u);
    ASSERT_EQ(fills.size(), 3u);
    const double r2 = std::sqrt(2.0);
    ExpectOutline(outlines[0], {{0, -150}, {600, -150}, {750, 0}, {600, 150}, {0, 150}}, "outline 1");
    // Moving the 45 degree edges in by 5 shifts the tip by 5 * sqrt(2) = 7.0711, to 742.9289. The
    // moved edge meets y = 145 at 742.9289 - 145 = 597.9289, which is the shoulder written here as
    // 600 - 2.0711.
    ExpectOutline(outlines[1],
                  {{5, -145}, {600 - (5 * r2 - 5), -145}, {750 - 5 * r2, 0}, {600 - (5 * r2 - 5), 145},
                   {5, 145}},
                  "outline 2");
    // The tip is at 750 - 300 / 5 = 690, just as without a rim, while the shoulder moves back by 5
    // * (sqrt(2) + 1). 12.0711 is that value rounded to four decimals, so the tolerance is 1e-4
    // here and the next line checks the shoulder to 1e-12.
    ExpectOutline(outlines[2], {{30, -120}, {600 - 12.0711, -120}, {690, 0}, {600 - 12.0711, 120},
                                {30, 120}},
                  "outline 3", 1e-4);
    EXPECT_NEAR(VerticesOf(outlines[2])[1].point.x, 600 - 5 * (r2 + 1), 1e-12);

    // Rim and face green, band white; each fill between its outline and the next one in.
    const ZcCmColor colors[] = {green, white, green};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ZcDbObjectPointer<ZcDbPolyline> outline(outlines[i], ZcDb::kForRead);
        EXPECT_EQ(outline->color(), colors[i]);
        EXPECT_EQ(outline->layer(), "0");
        EXPECT_TRUE(outline->isClosed());
        const ZcDbObjectPointer<ZcDbHatch> fill(fills[i], ZcDb::kForRead);
        EXPECT_TRUE(fill->isSolidFill());
        EXPECT_EQ(fill->color(), colors[i]);
        EXPECT_EQ(fill->layer(), "0");
        // The second loop cuts the hole, and the face has none. The ASSERT also guards the access
        // to loops()[1] below.
        ASSERT_EQ(fill->numLoops(), i < 2 ? 2 : 1);
        EXPECT_EQ(fill->loops()[0].sourceIds, std::vector<ZcDbObjectId>{outlines[i]});
        if (i < 2) {
            EXPECT_EQ(fill->loops()[1].sourceIds, std::vector<ZcDbObjectId>{outlines[i + 1]});
        }
    }
}

// The dimensions a type and letter must lead to. The margin is the gap on both sides of the text;
// the rim is absent because the test derives it from the type.
struct SizeCase {
    BoardType type;
    char letter;
    double height, band, margin, textHeight;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SizeCase. A failing case is then reported by type and letter.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << SignBoard(c.type).typeName << c.letter; }

class DirectionSizes : public BoardTest, public testing::WithParamInterface<SizeCase> {};

// Upper and lower case letters are mixed to show that case does not change the size. S and M share
// the same dimensions.
const SizeCase kSizeCases[] = {
    {BoardType::E5, 'W', 650, 30, 120, 282}, {BoardType::E5, 'D', 450, 25, 100, 210},
    {BoardType::E5, 'S', 300, 25, 100, 132}, {BoardType::E5, 'm', 300, 25, 100, 132},
    {BoardType::E4, 'W', 650, 30, 120, 282}, {BoardType::E4, 'D', 450, 25, 100, 210},
    {BoardType::E4, 's', 300, 25, 100, 132}, {BoardType::E4, 'M', 300, 25, 100, 132},
};

TEST_P(DirectionSizes, BoardFollowsTheSizeTableAndTheMeasuredText)
{
    const SizeCase& c = GetParam();
    const double rim = c.type == BoardType::E4 ? 5 : 0;
    SignBoard board = DirectionBoard(c.type, c.letter, "Zakopane");
    ASSERT_TRUE(DrawDirectionBoard(board, rim));
    const DrawnBoard read = Read(board, editor.database);
    ASSERT_EQ(read.outlines.size(), rim > 0 ? 3u : 2u);
    ASSERT_EQ(read.fills.size(), read.outlines.size());

    const ZcDbObjectPointer<ZcDbMText> text(read.textId, ZcDb::kForRead);
    EXPECT_EQ(text->textHeight(), c.textHeight);
    EXPECT_EQ(text->location(), ZcGePoint3d(c.margin, 0, 0));
    EXPECT_NEAR(read.textWidth, read.drawn.measuredWidth, 1e-9);

    // For letter W, L = 120 + 325 + w + 120 = w + 565. k is the inset of the face from the square
    // end and the long sides, 35 for an E-4 of that size.
    const double w = read.textWidth, H = c.height, L = c.margin + H / 2 + w + c.margin;
    const double r2 = std::sqrt(2.0), k = rim + c.band;
    if (rim > 0)
        ExpectOutline(read.outlines[0], {{0, -H / 2}, {L - H / 2, -H / 2}, {L, 0}, {L - H / 2, H / 2},
                                         {0, H / 2}},
                      "outline 1");
    // With rim 0 both corrections vanish, so the same expressions describe the outermost outline
    // of an E-5.
    const double bandShoulder = L - H / 2 - (r2 * rim - rim);
    ExpectOutline(read.outlines[rim > 0 ? 1 : 0],
                  {{rim, -H / 2 + rim}, {bandShoulder, -H / 2 + rim}, {L - r2 * rim, 0},
                   {bandShoulder, H / 2 - rim}, {rim, H / 2 - rim}},
                  "outline 2");
    // The band does not enter the shoulder, and the tip depends on the height alone: it is set
    // back by 130, 90 or 60 for heights 650, 450 and 300.
    const double faceShoulder = L - H / 2 - r2 * rim - rim;
    ExpectOutline(read.outlines.back(),
                  {{k, -H / 2 + k}, {faceShoulder, -H / 2 + k}, {L - H / 5, 0},
                   {faceShoulder, H / 2 - k}, {k, H / 2 - k}},
                  "outline 3");
    // The text inside the face: g from the square end, g before the straight part ends.
    EXPECT_NEAR(read.drawn.left, c.margin, 1e-9);
    EXPECT_NEAR(L - H / 2 - read.drawn.right, c.margin, 1e-9);
    EXPECT_GT(read.drawn.left, k);
    // A rim of 5 ends the straight part of the face 12.07 before L - H / 2, so a margin of 100
    // still leaves 87.93 between text and shoulder.
    EXPECT_LT(read.drawn.right, faceShoulder);
    EXPECT_GT(read.drawn.bottom, -H / 2 + k);
    EXPECT_LT(read.drawn.top, H / 2 - k);

    // The text is drawn last, over the fills.
    EXPECT_EQ(DrawOrder(board.blockDefinition).back(), read.textId);
}

// GoogleTest needs suffixes that are unique and made of letters, digits and underscores; the index
// gives both.
INSTANTIATE_TEST_SUITE_P(Sizes, DirectionSizes, testing::ValuesIn(kSizeCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

class DirectionMirror : public BoardTest, public testing::WithParamInterface<BoardType> {};

TEST_P(DirectionMirror, LeftPointingBoardIsTheMirrorImageOfTheRightOne)
{
    const double rim = GetParam() == BoardType::E4 ? 5 : 0;
    SignBoard right = DirectionBoard(GetParam(), 'D', "Gdańsk");
    SignBoard left = DirectionBoard(GetParam(), 'D', "Gdańsk", true);
    // The direction must be part of the name. A block that already exists under a name is reused,
    // so equal names would give the second board the first one's arrow.
    ASSERT_NE(right.blockName, left.blockName);
    ASSERT_TRUE(DrawDirectionBoard(right, rim));
    ASSERT_TRUE(DrawDirectionBoard(left, rim));
    const DrawnBoard r = Read(right, editor.database), l = Read(left, editor.database);
    ASSERT_EQ(l.outlines.size(), r.outlines.size());
    ASSERT_EQ(l.fills.size(), r.fills.size());
    // Negating x keeps the vertex order, so index 2 is still the tip, although the outline now
    // runs the other way round.
    for (std::size_t i = 0; i < r.outlines.size(); ++i) {
        Corners mirrored;
        for (const ZcDbPolyline::Vertex& vertex : VerticesOf(r.outlines[i]))
            mirrored.push_back({-vertex.point.x, vertex.point.y});
        ExpectOutline(l.outlines[i], mirrored, "outline " + std::to_string(i));
        // The tip is on the left.
        EXPECT_LT(VerticesOf(l.outlines[i])[2].point.x, 0);
    }
    const double w = l.textWidth, g = 100;
    EXPECT_NEAR(w, r.textWidth, 1e-9);
    const ZcDbObjectPointer<ZcDbMText> text(l.textId, ZcDb::kForRead);
    // The text is moved, not mirrored: still attached at its left, it starts at -(w + 100) and
    // ends at -100, which leaves the margin beside the square end.
    EXPECT_EQ(text->location(), ZcGePoint3d(-(w + g), 0, 0));
    EXPECT_EQ(text->attachment(), ZcDbMText::kMiddleLeft);
    EXPECT_NEAR(l.drawn.left, -(w + g), 1e-9);
    EXPECT_NEAR(l.drawn.right, -g, 1e-9);
    EXPECT_EQ(DrawOrder(left.blockDefinition).back(), l.textId);
}

INSTANTIATE_TEST_SUITE_P(Types, DirectionMirror, testing::Values(BoardType::E4, BoardType::E5),
                         [](const auto& info) { return info.param == BoardType::E4 ? "E4" : "E5"; });

TEST_F(BoardTest, MediumAndSmallHaveEqualGeometryInDifferentBlocks)
{
    SignBoard medium = DirectionBoard(BoardType::E5, 'S', "Hel");
    SignBoard small = DirectionBoard(BoardType::E5, 'M', "Hel");
    ASSERT_TRUE(DrawDirectionBoard(medium, 0));
    ASSERT_TRUE(DrawDirectionBoard(small, 0));
    // S and M lead to the same size, so the block name alone keeps the two boards apart.
    EXPECT_NE(medium.blockDefinition, small.blockDefinition);
    const DrawnBoard m = Read(medium, editor.database), s = Read(small, editor.database);
    ASSERT_EQ(m.outlines.size(), s.outlines.size());
    for (std::size_t i = 0; i < m.outlines.size(); ++i)
        EXPECT_EQ(VerticesOf(m.outlines[i]), VerticesOf(s.outlines[i]));
}

TEST_F(BoardTest, ASecondDirectionBoardOfTheSameNameDrawsNothing)
{
    SignBoard first = DirectionBoard(BoardType::E4, 'W', "Gdynia", true);
    ASSERT_TRUE(DrawDirectionBoard(first, 5));
    const std::vector<ZcDbObjectId> drawn = BlockContent(first.blockDefinition);
    // One text, three outlines and three fills, since a rim gives three layers.
    ASSERT_EQ(drawn.size(), 7u);
    SignBoard second = DirectionBoard(BoardType::E4, 'W', "Gdynia", true);
    second.destinationText = "Elsewhere";  // not part of the name
    // Returns true although nothing is drawn: the block found by name is assigned to the second
    // board, and the changed text never reaches it.
    ASSERT_TRUE(DrawDirectionBoard(second, 5));
    EXPECT_EQ(second.blockDefinition, first.blockDefinition);
    EXPECT_EQ(BlockContent(second.blockDefinition), drawn);
}

TEST_F(BoardTest, NoDirectionBoardIsDrawnWhenTheBlockCannotBeCreated)
{
    SignBoard board = DirectionBoard(BoardType::E5, 'S', "Gdynia");
    {
        ZcDbBlockTable* table = nullptr;
        ASSERT_EQ(editor.database.getBlockTable(table, ZcDb::kForWrite), Zcad::eOk);
        EXPECT_FALSE(DrawDirectionBoard(board, 0));
        // Closed before the lookup below, so that a false result there means the block is absent
        // and not that the table is still held open.
        table->close();
    }
    EXPECT_TRUE(board.blockDefinition.isNull());
    EXPECT_FALSE(FindBlockDefinition(board.blockName, ZcDb::kForRead));
}

}  // namespace
