#pragma once

#include <vector>

#include "platform/db/color.h"
#include "platform/db/object_id.h"

class ZcDbBlockTableRecord;
struct SignBoard;

// Draws the block definition of a direction board (E-4 with rim 5, E-5 with rim 0) named by
// the board, unless the drawing has it already, and sets the board's blockDefinition. False
// when the block could be neither found nor created.
[[nodiscard]] bool DrawDirectionBoard(SignBoard& board, double rim);

// The arrow-shaped board `length` long from its square end at x = 0 to its tip (at -length
// when pointing left) and `height` high about the x axis: the outer rim (none when 0), the
// border band and the face, as outlines with solid fills appended to the block (open for
// write); their ids are added to the lists, outside in.
void DrawArrowBoard(double length, double height, double rim, double band, bool pointsLeft,
                    const ZcCmColor& background, const ZcCmColor& foreground,
                    std::vector<ZcDbObjectId>& fills, std::vector<ZcDbObjectId>& outlines,
                    ZcDbBlockTableRecord& block);
