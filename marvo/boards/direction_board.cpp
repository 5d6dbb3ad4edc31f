/*
 * Draws an arrow-shaped board as nested outlines with solid fills and its text on top.
 * DrawDirectionBoard appends the text first, because the board's length follows from the measured
 * text width, and then has DrawArrowBoard build the shape around it. DrawArrowBoard works from its
 * arguments alone and mirrors the shape about x = 0 for a board pointing left.
 */
#include "marvo/boards/direction_board.h"

#include <array>
#include <cmath>
#include <memory>

#include "marvo/boards/board_parts.h"
#include "marvo/boards/sign_board.h"
#include "marvo/toolkit/draw_order.h"
#include "marvo/toolkit/entity_measures.h"
#include "marvo/toolkit/model_space.h"
#include "platform/db/block_table.h"
#include "platform/db/polyline.h"

namespace {

// The five corners of an arrow contour, square end first, counter-clockwise for a board
// pointing right: x is given for that board and multiplied by the side.
ZcDbObjectId AppendArrowOutline(double squareEnd, double shoulder, double tip, double halfHeight,
                           double side, const ZcCmColor& color, ZcDbBlockTableRecord& block)
{
    const std::array<ZcGePoint2d, 5> corners = {{
        {side * squareEnd, -halfHeight},
        {side * shoulder, -halfHeight},
        {side * tip, 0.0},
        {side * shoulder, halfHeight},
        {side * squareEnd, halfHeight},
    }};
    auto outline = std::make_unique<ZcDbPolyline>(5u);
    for (const ZcGePoint2d& corner : corners)
        outline->addVertexAt(outline->numVerts(), corner, 0.0, -1.0, -1.0);
    outline->setClosed(true);
    return AppendOutline(std::move(outline), color, block);
}

}  // namespace

bool DrawDirectionBoard(SignBoard& board, double rim)
{
    const BlockDefinition block = NewBoardBlock(board);
    // The id is set when the block was found and left untouched when it could not be created, so
    // it has to be null on entry for a failure to show.
    if (!block)
        return !board.blockDefinition.isNull();

    const double margin = board.textMargin;
    std::unique_ptr<ZcDbMText> text = BoardText(board, ZcGePoint3d(margin, 0, 0),
                                                board.textHeight, ZcDbMText::kMiddleLeft);
    if (!AppendToModelSpace(text.get(), block.object()))
        return false;
    // Measured once in the drawing, with its style's font.
    const double textWidth = ExtentsWidth(*text);
    // The text is attached by its left edge whichever way the board points. With width 600 and
    // margin 50 it moves to -650 and ends at -50, so its place is mirrored but its letters are
    // not.
    if (board.pointsLeft)
        text->setLocation(ZcGePoint3d(-(textWidth + margin), 0, 0));
    const ZcDbObjectId textId = text->objectId();
    text.release()->close();

    // Margin 50, height 200 and text width 600 give 800: the point takes the last 100, and the
    // text ends at 650, one margin before the shoulder at 700.
    const double length = margin + board.boardHeight / 2 + textWidth + margin;
    std::vector<ZcDbObjectId> fills, outlines;
    DrawArrowBoard(length, board.boardHeight, rim, board.bandWidth, board.pointsLeft,
                   board.background, board.foreground, fills, outlines, *block.object());
    // The fills were appended after the text and would otherwise cover it.
    MoveToTop(*block.object(), textId);
    return true;
}

void DrawArrowBoard(double length, double height, double rim, double band, bool pointsLeft,
                    const ZcCmColor& background, const ZcCmColor& foreground,
                    std::vector<ZcDbObjectId>& fills, std::vector<ZcDbObjectId>& outlines,
                    ZcDbBlockTableRecord& block)
{
    const double side = pointsLeft ? -1.0 : 1.0;
    const double half = height / 2;
    // The outer shoulder lies half a height behind the tip, so the point's edges run at 45
    // degrees. Moving them inward by the rim draws the tip back by the rim times the square root
    // of two: 7.07 for a rim of 5.
    const double diagonalRim = std::sqrt(2.0) * rim;
    // The fills read their boundaries, so every outline is closed before the fills are made.
    ZcDbObjectId rimOutline;
    if (rim > 0)
        rimOutline = AppendArrowOutline(0.0, length - half, length, half, side, background, block);
    // Length 1000, height 200 and rim 5 put the shoulder at 897.93 and the tip at 992.93 with half
    // height 95, which keeps the 45 degrees.
    const ZcDbObjectId bandOutline =
        AppendArrowOutline(rim, length - half - (diagonalRim - rim), length - diagonalRim, half - rim,
                      side, foreground, block);
    // The face's point lies a fifth of the height from the tip: the band widens toward it.
    const double inset = rim + band;
    // With band 20 the same board's face runs from 25 to a tip at 960, with half height 75.
    const ZcDbObjectId faceOutline = AppendArrowOutline(inset, length - half - diagonalRim - rim,
                                                   length - height / 5, half - inset, side,
                                                   background, block);
    AddId(outlines, rimOutline);
    AddId(outlines, bandOutline);
    AddId(outlines, faceOutline);

    if (rim > 0)
        AddId(fills, AppendFill(rimOutline, bandOutline, background, block));
    AddId(fills, AppendFill(bandOutline, faceOutline, foreground, block));
    AddId(fills, AppendFill(faceOutline, {}, background, block));
}
