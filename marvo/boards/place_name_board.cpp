#include "marvo/boards/place_name_board.h"

#include <memory>
#include <vector>

#include "marvo/boards/board_parts.h"
#include "marvo/boards/rounded_board.h"
#include "marvo/boards/sign_board.h"
#include "marvo/geometry/angles.h"
#include "marvo/geometry/points.h"
#include "marvo/toolkit/draw_order.h"
#include "marvo/toolkit/entity_measures.h"
#include "marvo/toolkit/entity_properties.h"
#include "marvo/toolkit/model_space.h"
#include "platform/db/block_table.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"

namespace {

constexpr double kBoardHeight = 530;
constexpr double kTextHeight = 162;
constexpr double kCornerRadius = 30;
// The board is never narrower than this; wider, it keeps a side margin beside the text.
constexpr double kStandardWidth = 1000;
constexpr double kTextToBand = 75;
constexpr double kStripeHalfWidth = 25;
constexpr int kStripeColorIndex = 1;  // red

struct Frame {
    double rim;   // outer rim, in the background colour
    double band;  // border band, in the foreground colour
};

Frame FrameOf(BoardType type)
{
    return type == BoardType::E21 ? Frame{0, 25} : Frame{5, 20};
}

// W: the standard width up to a text that leaves the side margins, then the text and margins.
double BoardWidth(double textWidth, const Frame& frame)
{
    const double sideMargin = kTextToBand + frame.rim + frame.band;
    return textWidth <= kStandardWidth - 2 * sideMargin ? kStandardWidth : textWidth + 2 * sideMargin;
}

// The line's end nearer to the point (its end when both are as near) and then its other end.
std::pair<ZcGePoint3d, ZcGePoint3d> EndsFrom(const ZcDbLine& line, const ZcGePoint3d& point)
{
    if (line.startPoint().distanceTo(point) < line.endPoint().distanceTo(point))
        return {line.startPoint(), line.endPoint()};
    return {line.endPoint(), line.startPoint()};
}

// E-18a's red band 50 wide along the diagonal from the bottom-left to the top-right corner,
// clipped to the face (the innermost outline) and taking in the face's two corners it covers.
void DrawStripe(double width, ZcDbObjectId faceId, ZcDbBlockTableRecord& block)
{
    const ZcDbObjectPointer<ZcDbPolyline> face(faceId, ZcDb::kForRead);
    if (!face || face->numVerts() != 8)
        return;
    const ZcGePoint3d p1(-width / 2, 0, 0), p2(width / 2, kBoardHeight, 0);
    const ZcGeVector3d towardTopLeft = PerpendicularUnit(p1, p2) * kStripeHalfWidth;
    ZcDbLine lineA(p1 + towardTopLeft, p2 + towardTopLeft);
    ZcDbLine lineB(p1 - towardTopLeft, p2 - towardTopLeft);
    TrimLineToBoundary(lineA, *face.object());
    TrimLineToBoundary(lineB, *face.object());
    const auto [a1, a2] = EndsFrom(lineA, p1);
    const auto [b1, b2] = EndsFrom(lineB, p2);

    const double corner = QuarterTan(-DegToRad(90));
    const auto faceVertex = [&](unsigned int index) { return face->vertices()[index].point; };
    const struct {
        ZcGePoint2d point;
        double bulge;
    } vertices[] = {
        {faceVertex(0), corner}, {faceVertex(1), 0.0}, {a1.to2d(), 0.0}, {a2.to2d(), 0.0},
        {faceVertex(4), corner}, {faceVertex(5), 0.0}, {b1.to2d(), 0.0}, {b2.to2d(), 0.0},
    };
    auto stripe = std::make_unique<ZcDbPolyline>(8u);
    for (const auto& vertex : vertices)
        stripe->addVertexAt(stripe->numVerts(), vertex.point, vertex.bulge, -1.0, -1.0);
    stripe->setClosed(true);
    const ZcCmColor red = ZcCmColor::fromIndex(kStripeColorIndex);
    AppendFill(AppendOutline(std::move(stripe), red, block), {}, red, block);
}

}  // namespace

bool DrawPlaceNameBoard(SignBoard& board)
{
    const BlockDefinition block = NewBoardBlock(board);
    if (!block)
        return !board.blockDefinition.isNull();

    std::unique_ptr<ZcDbMText> newText = BoardText(
        board, ZcGePoint3d(0, kBoardHeight / 2, 0), kTextHeight, ZcDbMText::kMiddleCenter);
    if (!AppendToModelSpace(newText.get(), block.object()))
        return false;
    // Measured once in the drawing, with its style's font.
    ZcDbMText* text = newText.release();
    const Frame frame = FrameOf(board.type);
    const double width = BoardWidth(ExtentsWidth(*text), frame);

    std::vector<ZcDbObjectId> fills, outlines;
    DrawRoundedBoard(ZcGePoint3d(-width / 2, 0, 0), ZcGePoint3d(width / 2, kBoardHeight, 0),
                     kCornerRadius, frame.rim, frame.band, board.background, board.foreground, fills,
                     outlines, *block.object());
    MoveToTop(*block.object(), text->objectId());
    // The stripe crosses the text: it comes after the text in the draw order.
    if (board.type == BoardType::E18a && !outlines.empty())
        DrawStripe(width, outlines.back(), *block.object());
    text->close();
    return true;
}
