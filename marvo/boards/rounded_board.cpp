/*
 * Draws a rectangular board with rounded corners as nested outlines and the solid fills between
 * them. DrawRoundedBoard has RoundedRectangle make each outline, with a growing inset and a
 * shrinking radius, and then fills from the outside in.
 */
#include "marvo/boards/rounded_board.h"

#include "marvo/boards/board_parts.h"
#include "marvo/geometry/angles.h"
#include "platform/db/polyline.h"

// Expects corner1 at the bottom left and corner2 at the top right. The radius is that of the inset
// outline itself, so the caller has already reduced it.
std::unique_ptr<ZcDbPolyline> RoundedRectangle(const ZcGePoint3d& corner1, const ZcGePoint3d& corner2,
                                               double radius, double inset, double width)
{
    const double left = corner1.x + inset, bottom = corner1.y + inset;
    const double right = corner2.x - inset, top = corner2.y - inset;
    // A quarter circle turning clockwise.
    const double corner = QuarterTan(-DegToRad(90));
    // A bulge bends the segment from its vertex to the next. The place-name board's stripe takes
    // vertices 0, 1, 4 and 5 as the bottom-left and top-right corners, so this order must stay.
    const struct {
        double x, y, bulge;
    } vertices[] = {
        {left + radius, bottom, corner}, {left, bottom + radius, 0.0},
        {left, top - radius, corner},    {left + radius, top, 0.0},
        {right - radius, top, corner},   {right, top - radius, 0.0},
        {right, bottom + radius, corner}, {right - radius, bottom, 0.0},
    };
    auto outline = std::make_unique<ZcDbPolyline>(8u);
    for (const auto& vertex : vertices)
        outline->addVertexAt(outline->numVerts(), {vertex.x, vertex.y}, vertex.bulge, width, width);
    outline->setClosed(true);
    outline->setLayer(kBoardLayer);
    return outline;
}

void DrawRoundedBoard(const ZcGePoint3d& corner1, const ZcGePoint3d& corner2, double radius,
                      double rim, double band, const ZcCmColor& background,
                      const ZcCmColor& foreground, std::vector<ZcDbObjectId>& fills,
                      std::vector<ZcDbObjectId>& outlines, ZcDbBlockTableRecord& block)
{
    // The fills read their boundaries, so every outline is closed before the fills are made.
    ZcDbObjectId rimOutline;
    if (rim > 0)
        rimOutline = AppendOutline(RoundedRectangle(corner1, corner2, radius, 0.0, 0.0), background,
                                   block);
    const ZcDbObjectId bandOutline =
        AppendOutline(RoundedRectangle(corner1, corner2, radius - rim, rim, 0.0), foreground, block);
    // Taking the inset off the radius keeps the corner arcs concentric: radius 30, rim 5 and band
    // 20 leave 25 for the band outline and 5 for the face. Rim and band together must not exceed
    // the radius.
    const double faceInset = rim + band;
    const ZcDbObjectId faceOutline = AppendOutline(
        RoundedRectangle(corner1, corner2, radius - faceInset, faceInset, 0.0), background, block);

    if (rim > 0)
        AddId(fills, AppendFill(rimOutline, bandOutline, background, block));
    AddId(fills, AppendFill(bandOutline, faceOutline, foreground, block));
    AddId(fills, AppendFill(faceOutline, {}, background, block));
    AddId(outlines, rimOutline);
    AddId(outlines, bandOutline);
    // The face goes last: the stripe is clipped to the list's last outline.
    AddId(outlines, faceOutline);
}
