/*
 * Makes the pieces the board drawings share: the block to draw into, the text, the coloured
 * outlines and the solid fills between them. A caller first asks for the block and draws only when
 * it comes back open, then appends outlines and after them the fills, which refer to the outlines
 * by id. A null id stands for a piece that was not made; AppendFill and AddId accept it.
 */
#include "marvo/boards/board_parts.h"

#include "marvo/boards/sign_board.h"
#include "marvo/toolkit/model_space.h"
#include "marvo/toolkit/mtext_contents.h"
#include "marvo/toolkit/solid_hatch.h"
#include "marvo/toolkit/text_style.h"
#include "platform/db/block_table.h"
#include "platform/db/hatch.h"
#include "platform/db/polyline.h"

namespace {

constexpr const char* kTextStyle = "Sevrat";

}  // namespace

BlockDefinition NewBoardBlock(SignBoard& board)
{
    // A definition found here gives a result that is not open, so the caller does not draw its
    // contents a second time. The id still reaches the board, which tells this case from a failed
    // creation.
    if (const BlockDefinition existing = FindBlockDefinition(board.blockName, ZcDb::kForRead)) {
        board.blockDefinition = existing->objectId();
        return {};
    }
    BlockDefinition block = GetOrCreateBlockDefinition(board.blockName, ZcDb::kForWrite);
    if (block)
        board.blockDefinition = block->objectId();
    return block;
}

std::unique_ptr<ZcDbMText> BoardText(const SignBoard& board, const ZcGePoint3d& location,
                                     double height, ZcDbMText::AttachmentPoint attachment)
{
    std::unique_ptr<ZcDbMText> text = CreateMText(MTextContents(board.text), location, height);
    // Without the style the text keeps the drawing's current one.
    if (!EnsureTextStyle(kTextStyle).isNull())
        text->setTextStyle(kTextStyle);
    text->setAttachment(attachment);
    text->setColor(board.foreground);
    text->setLayer(kBoardLayer);
    return text;
}

ZcDbObjectId AppendOutline(std::unique_ptr<ZcDbPolyline> outline, const ZcCmColor& color,
                           ZcDbBlockTableRecord& block)
{
    outline->setColor(color);
    outline->setLayer(kBoardLayer);
    return AppendClosed(std::move(outline), block);
}

ZcDbObjectId AppendFill(ZcDbObjectId outer, ZcDbObjectId inner, const ZcCmColor& color,
                        ZcDbBlockTableRecord& block)
{
    if (outer.isNull())
        return {};
    // Without an inner boundary the whole outer area is filled, as for a board's face; an inner
    // outline the block refused has the same effect.
    std::unique_ptr<ZcDbHatch> fill =
        MakeSolidHatch({outer}, inner.isNull() ? std::vector<ZcDbObjectId>{}
                                               : std::vector<ZcDbObjectId>{inner});
    fill->setColor(color);
    fill->setLayer(kBoardLayer);
    return AppendClosed(std::move(fill), block);
}

// Leaving out nulls shifts positions: on a board without a rim the band outline comes first.
void AddId(std::vector<ZcDbObjectId>& ids, ZcDbObjectId id)
{
    if (!id.isNull())
        ids.push_back(id);
}
