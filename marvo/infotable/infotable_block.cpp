/*
 * Builds the information table as an anonymous block: the text goes in first, its measured extents
 * set the height of the board, and the board is then drawn around it. Because the board is added
 * later, the text is finally moved to the top of the draw order. The text entity stays open until
 * that move is done, and the caller gets the block's id to insert.
 */
#include "marvo/infotable/infotable_block.h"

#include <memory>
#include <vector>

#include "marvo/boards/rounded_board.h"
#include "marvo/toolkit/block_definitions.h"
#include "marvo/toolkit/draw_order.h"
#include "marvo/toolkit/model_space.h"
#include "marvo/toolkit/mtext_contents.h"
#include "marvo/toolkit/text_style.h"
#include "platform/db/mtext.h"
#include "platform/ge/extents.h"

namespace {

constexpr const char* kTextStyle = "Sevrat";
constexpr double kCornerRadius = 30;
// Keeps the header's limit in step with the radius at compile time: 2 * 30 = 60.
static_assert(kNarrowestInfoTable == 2 * kCornerRadius);
constexpr double kRim = 5;
constexpr double kBand = 20;
// From the text's extents to the board's outer edge, above and below.
constexpr double kTextMargin = 50;

std::unique_ptr<ZcDbMText> TableText(const std::string& text, int textSize, int boardWidth,
                                     const ZcCmColor& textColour)
{
    std::unique_ptr<ZcDbMText> mtext =
        CreateMText(MTextContents(text), ZcGePoint3d::kOrigin, textSize);
    // Without the style the text keeps the drawing's current one.
    if (!EnsureTextStyle(kTextStyle).isNull())
        mtext->setTextStyle(kTextStyle);
    mtext->setColor(textColour);
    mtext->setAttachment(ZcDbMText::kBottomCenter);
    mtext->setWidth(boardWidth);
    return mtext;
}

}  // namespace

ZcDbObjectId BuildInfoTableBlock(const std::string& text, int textSize, int boardWidth,
                                 const ZcCmColor& tableColour, const ZcCmColor& textColour)
{
    const BlockDefinition block = CreateAnonymousBlock();
    if (!block)
        return {};
    std::unique_ptr<ZcDbMText> newText = TableText(text, textSize, boardWidth, textColour);
    // Until the append succeeds the unique_ptr owns the text and frees it on the early return;
    // afterwards the drawing owns it, hence the release below.
    if (!AppendToModelSpace(newText.get(), block.object()))
        return {};
    // Measured in the drawing, with its style's font.
    ZcDbMText* mtext = newText.release();
    ZcDbExtents extents;
    mtext->getGeomExtents(extents);

    // The text is attached by its bottom centre at the origin, so the board runs half its width
    // each way: 900 gives -450 to 450.
    const double halfWidth = boardWidth / 2.0;
    std::vector<ZcDbObjectId> fills, outlines;
    DrawRoundedBoard(ZcGePoint3d(-halfWidth, extents.minPoint().y - kTextMargin, 0),
                     ZcGePoint3d(halfWidth, extents.maxPoint().y + kTextMargin, 0), kCornerRadius,
                     kRim, kBand, tableColour, textColour, fills, outlines, *block.object());
    MoveToTop(*block.object(), mtext->objectId());
    mtext->close();
    return block->objectId();
}
