#include "marvo/boards/place_name_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "marvo/toolkit/block_definitions.h"
#include "marvo/toolkit/entity_measures.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "tests/marvo/boards/board_drawing.h"

namespace {

constexpr double kCorner = -0.41421356237309503;
constexpr double kHeight = 530;

struct WidthCase {
    BoardType type;
    const char* text;
    bool wide;  // the text is measured wider than 800: the board is w + 200 wide
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.text; }

// Texts measured in Sevrata at 162 on both sides of 800, two of them close to it: Gdynia
// 783.5 and Kraków 819.7 (the cases check which side).
const WidthCase kWidthCases[] = {
    {BoardType::E17a, "Ed", false},
    {BoardType::E17a, "Gdynia", false},
    {BoardType::E18a, "Sopot", false},
    {BoardType::E21, "Łódź", false},
    {BoardType::E21, "Kraków", true},
    {BoardType::E17a, "Szczebrzeszyn", true},
    {BoardType::E18a, "Konstantynów Łódzki", true},
};

class PlaceNameWidth : public BoardTest, public testing::WithParamInterface<WidthCase> {
protected:
    // The board's text and its outline list (outside in), read back from the block.
    void Draw()
    {
        board = PlaceNameBoard(GetParam().type, GetParam().text);
        ASSERT_TRUE(DrawPlaceNameBoard(board));
        content = BlockContent(board.blockDefinition);
        ASSERT_FALSE(content.empty());
        textId = content[0];
        const std::size_t layers = board.type == BoardType::E21 ? 2 : 3;
        outlines.assign(content.begin() + 1, content.begin() + 1 + static_cast<long>(layers));
        const ZcDbObjectPointer<ZcDbMText> text(textId, ZcDb::kForRead);
        ASSERT_TRUE(text);
        measured = ExtentsWidth(*text.object());
        drawn = DrawnTextOf(*text.object(), editor.database);
    }

    SignBoard board{BoardType::E17a};
    std::vector<ZcDbObjectId> content, outlines;
    ZcDbObjectId textId;
    double measured = 0;
    DrawnText drawn;
};

TEST_P(PlaceNameWidth, TextIsMeasuredInItsStylesFontAsTheRendererMeasuresIt)
{
    Draw();
    const ZcDbObjectPointer<ZcDbMText> text(textId, ZcDb::kForRead);
    EXPECT_EQ(text->contents(), GetParam().text);
    EXPECT_EQ(text->textStyleName().str(), "Sevrat");
    EXPECT_EQ(text->textHeight(), 162);
    EXPECT_EQ(text->attachment(), ZcDbMText::kMiddleCenter);
    EXPECT_EQ(text->color(), board.foreground);
    EXPECT_EQ(text->layer(), "0");
    EXPECT_EQ(drawn.fontName, "Sevrata.ttf");
    ASSERT_FALSE(ResolveFontFile(drawn.fontName).empty());
    EXPECT_EQ(ResolveFontFile(drawn.fontName).filename(), "Sevrata.ttf");
    // The board's measure, the renderer's measure of the text in the style's font and the
    // width the renderer lays the line out with are one number.
    EXPECT_NEAR(measured, drawn.measuredWidth, 1e-9);
    EXPECT_NEAR(drawn.right - drawn.left, measured, 1e-9);
    EXPECT_GT(measured, 0);
}

TEST_P(PlaceNameWidth, BoardIs1000WideUpToAText800WideThenTextPlus200)
{
    Draw();
    const WidthCase& c = GetParam();
    EXPECT_EQ(measured > 800, c.wide) << "measured " << measured;
    const double expectedWidth = c.wide ? measured + 200 : 1000;
    // The outer outline spans the board: vertex 1 on the left edge, vertex 5 on the right.
    const std::vector<ZcDbPolyline::Vertex> outer = VerticesOf(outlines.front());
    ASSERT_EQ(outer.size(), 8u);
    EXPECT_NEAR(outer[1].point.x, -expectedWidth / 2, 1e-9);
    EXPECT_NEAR(outer[5].point.x, expectedWidth / 2, 1e-9);
    EXPECT_NEAR(outer[0].point.y, 0, 1e-9);
    EXPECT_NEAR(outer[3].point.y, kHeight, 1e-9);
    EXPECT_GE(outer[5].point.x - outer[1].point.x, 1000 - 1e-9);
}

TEST_P(PlaceNameWidth, TextIsCentredOnTheBoardInsideTheFace)
{
    Draw();
    const ZcDbObjectPointer<ZcDbMText> text(textId, ZcDb::kForRead);
    EXPECT_EQ(text->location(), ZcGePoint3d(0, 265, 0));
    // Its middle on (0, 265): the line centred on x = 0 and the capitals on y = 265.
    EXPECT_NEAR((drawn.left + drawn.right) / 2, 0, 1e-9);
    EXPECT_NEAR(drawn.baseline, 265 - 162 / 2.0, 1e-9);
    ZcDbExtents extents;
    ASSERT_EQ(text->getGeomExtents(extents), Zcad::eOk);
    EXPECT_NEAR(extents.minPoint().x, drawn.left, 1e-9);
    EXPECT_NEAR(extents.maxPoint().x, drawn.right, 1e-9);

    // The face is the innermost outline, inset by rim + band = 25.
    const std::vector<ZcDbPolyline::Vertex> face = VerticesOf(outlines.back());
    ASSERT_EQ(face.size(), 8u);
    const double faceLeft = face[1].point.x, faceRight = face[5].point.x;
    const double faceBottom = face[0].point.y, faceTop = face[3].point.y;
    EXPECT_NEAR(faceBottom, 25, 1e-9);
    EXPECT_NEAR(faceTop, 505, 1e-9);
    EXPECT_GT(drawn.left, faceLeft);
    EXPECT_LT(drawn.right, faceRight);
    EXPECT_GT(drawn.bottom, faceBottom);
    EXPECT_LT(drawn.top, faceTop);
    const double boardLeft = VerticesOf(outlines.front())[1].point.x;
    if (GetParam().wide) {
        // W = w + 200: the text 100 from each side of the board, 75 from the face's edge.
        EXPECT_NEAR(drawn.left - boardLeft, 100, 1e-9);
        EXPECT_NEAR(-boardLeft - drawn.right, 100, 1e-9);
        EXPECT_NEAR(drawn.left - faceLeft, 75, 1e-9);
        EXPECT_NEAR(faceRight - drawn.right, 75, 1e-9);
    } else {
        EXPECT_GE(drawn.left - boardLeft, 100 - 1e-9);
    }
}

TEST_P(PlaceNameWidth, TextIsDrawnOverTheFills)
{
    Draw();
    const std::vector<ZcDbObjectId> order = DrawOrder(board.blockDefinition);
    ASSERT_EQ(order.size(), content.size());
    const auto textAt = std::ranges::find(order, textId) - order.begin();
    for (const ZcDbObjectId fill : OfKind<ZcDbHatch>(content)) {
        const auto fillAt = std::ranges::find(order, fill) - order.begin();
        const ZcDbObjectPointer<ZcDbHatch> hatch(fill, ZcDb::kForRead);
        // Only E-18a's red stripe lies over the text.
        if (hatch->colorIndex() == 1 && !hatch->color().isByColor()) {
            EXPECT_GT(fillAt, textAt);
        } else {
            EXPECT_LT(fillAt, textAt);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, PlaceNameWidth, testing::ValuesIn(kWidthCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Where the line through a and b (moved) crosses x = constant or y = constant.
ZcGePoint2d AtX(ZcGePoint2d a, ZcGePoint2d b, double x)
{
    return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
}
ZcGePoint2d AtY(ZcGePoint2d a, ZcGePoint2d b, double y)
{
    return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
}

class E18aStripe : public BoardTest, public testing::WithParamInterface<const char*> {};

TEST_P(E18aStripe, IsTheBandAlongTheDiagonalClippedToTheFaceInRed)
{
    SignBoard board = PlaceNameBoard(BoardType::E18a, GetParam());
    ASSERT_TRUE(DrawPlaceNameBoard(board));
    const std::vector<ZcDbObjectId> content = BlockContent(board.blockDefinition);
    // Text, three outlines, three fills, the stripe and its fill.
    ASSERT_EQ(content.size(), 9u);
    const ZcDbObjectId faceId = content[3], stripeId = content[7], fillId = content[8];
    const std::vector<ZcDbPolyline::Vertex> face = VerticesOf(faceId);
    const double width = VerticesOf(content[1])[5].point.x * 2;

    const ZcDbObjectPointer<ZcDbPolyline> stripe(stripeId, ZcDb::kForRead);
    ASSERT_TRUE(stripe);
    EXPECT_TRUE(stripe->isClosed());
    EXPECT_EQ(stripe->layer(), "0");
    EXPECT_EQ(stripe->colorIndex(), 1);
    EXPECT_TRUE(stripe->color().isByACI());
    const std::vector<ZcDbPolyline::Vertex>& v = stripe->vertices();
    ASSERT_EQ(v.size(), 8u);

    // The two lines 25 either side of the diagonal (−W/2, 0)–(W/2, 530).
    const double length = std::hypot(width, kHeight);
    const double dx = -kHeight / length * 25, dy = width / length * 25;  // toward the top left
    const ZcGePoint2d a1(-width / 2 + dx, dy), a2(width / 2 + dx, kHeight + dy);
    const ZcGePoint2d b1(-width / 2 - dx, -dy), b2(width / 2 - dx, kHeight - dy);
    const double left = face[1].point.x, right = face[5].point.x, bottom = 25, top = 505;
    // Line A enters through the face's left edge and leaves through its top; line B enters
    // through the bottom and leaves through the right edge (clear of the corners of radius 5).
    const ZcGePoint2d aLeft = AtX(a1, a2, left), aTop = AtY(a1, a2, top);
    const ZcGePoint2d bRight = AtX(b1, b2, right), bBottom = AtY(b1, b2, bottom);
    ASSERT_GT(aLeft.y, bottom + 5);
    ASSERT_LT(aTop.x, right - 5);
    ASSERT_LT(bRight.y, top - 5);
    ASSERT_GT(bBottom.x, left + 5);

    const struct {
        ZcGePoint2d point;
        double bulge;
    } expected[] = {
        {face[0].point, kCorner},  // the face's bottom-left corner
        {face[1].point, 0},
        {aLeft, 0},  // line A's end nearer (−W/2, 0)
        {aTop, 0},
        {face[4].point, kCorner},  // the face's top-right corner
        {face[5].point, 0},
        {bRight, 0},  // line B's end nearer (W/2, 530)
        {bBottom, 0},
    };
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE("stripe vertex " + std::to_string(i));
        EXPECT_NEAR(v[i].point.x, expected[i].point.x, 1e-6);
        EXPECT_NEAR(v[i].point.y, expected[i].point.y, 1e-6);
        EXPECT_NEAR(v[i].bulge, expected[i].bulge, 1e-12);
        EXPECT_EQ(v[i].startWidth, -1.0);
        EXPECT_EQ(v[i].endWidth, -1.0);
    }
    EXPECT_EQ(face[0].point, ZcGePoint2d(-width / 2 + 30, 25));
    EXPECT_EQ(face[4].point, ZcGePoint2d(width / 2 - 30, 505));

    const ZcDbObjectPointer<ZcDbHatch> fill(fillId, ZcDb::kForRead);
    ASSERT_TRUE(fill);
    EXPECT_TRUE(fill->isSolidFill());
    EXPECT_EQ(fill->colorIndex(), 1);
    EXPECT_TRUE(fill->color().isByACI());
    EXPECT_EQ(fill->layer(), "0");
    ASSERT_EQ(fill->numLoops(), 1);
    EXPECT_EQ(fill->loops()[0].sourceIds, std::vector<ZcDbObjectId>{stripeId});

    // The stripe crosses the text: drawn after it.
    const std::vector<ZcDbObjectId> order = DrawOrder(board.blockDefinition);
    ASSERT_EQ(order.size(), 9u);
    EXPECT_EQ(order[6], content[0]);
    EXPECT_EQ(order[7], stripeId);
    EXPECT_EQ(order[8], fillId);
}

INSTANTIATE_TEST_SUITE_P(Texts, E18aStripe, testing::Values("Ed", "Szczebrzeszyn"),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(BoardTest, E17aAndE21HaveNoStripe)
{
    for (const BoardType type : {BoardType::E17a, BoardType::E21}) {
        SignBoard board = PlaceNameBoard(type, "Gdynia");
        ASSERT_TRUE(DrawPlaceNameBoard(board));
        for (const ZcDbObjectId id : BlockContent(board.blockDefinition)) {
            const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
            EXPECT_NE(entity->colorIndex(), 1) << board.typeName;
            EXPECT_EQ(entity->layer(), "0");
        }
    }
}

TEST_F(BoardTest, ASecondPlaceNameBoardOfTheSameNameDrawsNothing)
{
    SignBoard first = PlaceNameBoard(BoardType::E18a, "Gdynia");
    ASSERT_TRUE(DrawPlaceNameBoard(first));
    const std::vector<ZcDbObjectId> drawn = BlockContent(first.blockDefinition);
    SignBoard second = PlaceNameBoard(BoardType::E18a, "Gdynia");
    second.generationText = "II Generation";  // not part of the name
    ASSERT_TRUE(DrawPlaceNameBoard(second));
    EXPECT_EQ(second.blockDefinition, first.blockDefinition);
    EXPECT_EQ(BlockContent(second.blockDefinition), drawn);
}

TEST_F(BoardTest, AnExistingBlockOfTheNameIsReusedWhateverItHolds)
{
    SignBoard board = PlaceNameBoard(BoardType::E21, "Hel");
    ZcDbObjectId existing;
    {
        const BlockDefinition block = GetOrCreateBlockDefinition(board.blockName, ZcDb::kForWrite);
        ASSERT_TRUE(block);
        existing = block->objectId();
        auto circle = std::make_unique<ZcDbCircle>(ZcGePoint3d(0, 0, 0), ZcGeVector3d(0, 0, 1), 1.0);
        ASSERT_EQ(block->appendZcDbEntity(circle.get()), Zcad::eOk);
        circle.release()->close();
    }
    ASSERT_TRUE(DrawPlaceNameBoard(board));
    EXPECT_EQ(board.blockDefinition, existing);
    const std::vector<ZcDbObjectId> content = BlockContent(existing);
    ASSERT_EQ(content.size(), 1u);
    EXPECT_TRUE(ZcDbObjectPointer<ZcDbCircle>(content[0], ZcDb::kForRead));
}

TEST_F(BoardTest, NoBoardIsDrawnWhenTheBlockCannotBeCreated)
{
    SignBoard board = PlaceNameBoard(BoardType::E17a, "Gdynia");
    {
        // The block table held open by another writer: the block can be neither found nor added.
        ZcDbBlockTable* table = nullptr;
        ASSERT_EQ(editor.database.getBlockTable(table, ZcDb::kForWrite), Zcad::eOk);
        EXPECT_FALSE(DrawPlaceNameBoard(board));
        table->close();
    }
    EXPECT_TRUE(board.blockDefinition.isNull());
    EXPECT_FALSE(FindBlockDefinition(board.blockName, ZcDb::kForRead));
}

}  // namespace
