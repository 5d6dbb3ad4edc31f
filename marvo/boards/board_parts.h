#pragma once

#include <memory>
#include <string>
#include <vector>

#include "marvo/toolkit/block_definitions.h"
#include "platform/db/color.h"
#include "platform/db/mtext.h"
#include "platform/db/object_id.h"
#include "platform/ge/point3d.h"

class ZcDbBlockTableRecord;
class ZcDbPolyline;
struct SignBoard;

// What every board's block is made of, on layer "0".
inline constexpr const char* kBoardLayer = "0";

// The board's block when it still has to be drawn: new and open for write. Not open when the
// drawing has it already (a board of that name is drawn once and reused as it stands) or when it
// cannot be created. The board's blockDefinition is set whenever the block exists.
BlockDefinition NewBoardBlock(SignBoard& board);

// The board's text in the text style "Sevrat" and the foreground colour; not appended.
std::unique_ptr<ZcDbMText> BoardText(const SignBoard& board, const ZcGePoint3d& location,
                                     double height, ZcDbMText::AttachmentPoint attachment);

// Appends the outline in the colour to the block and closes it, so that fills can read it; its
// id, or null when the block refused it.
ZcDbObjectId AppendOutline(std::unique_ptr<ZcDbPolyline> outline, const ZcCmColor& color,
                           ZcDbBlockTableRecord& block);

// Appends a solid fill between the outer outline and the inner one (none when null); null when
// the outer outline is missing or the block refused the fill.
ZcDbObjectId AppendFill(ZcDbObjectId outer, ZcDbObjectId inner, const ZcCmColor& color,
                        ZcDbBlockTableRecord& block);

// Adds the id to the list unless it is null.
void AddId(std::vector<ZcDbObjectId>& ids, ZcDbObjectId id);
