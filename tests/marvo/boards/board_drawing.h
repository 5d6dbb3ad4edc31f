#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "marvo/boards/sign_board.h"
#include "platform/db/block_table.h"
#include "platform/db/font_finder.h"
#include "platform/db/hatch.h"
#include "platform/db/mtext.h"
#include "platform/db/mtext_codes.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/db/sortents_table.h"
#include "platform/db/text_measure.h"
#include "platform/render/drawing_styles.h"
#include "platform/render/mtext_layout.h"
#include "tests/marvo/toolkit/scripted_editor.h"

// A new working drawing with the English resources (the board record reads its default
// generation from them) and the shipped fonts.
class BoardTest : public testing::Test {
protected:
    BoardTest() { SetFontSearchPath({MARVO_SOURCE_DIR "/install/fonts"}); }

    ScriptedEditor editor;
};

inline SignBoard DirectionBoard(BoardType type, char size, const std::string& text,
                                bool pointsLeft = false)
{
    SignBoard board(type);
    board.pointsLeft = pointsLeft;
    board.SetBoardSize(size);
    board.SetBoardText(text);
    return board;
}

inline SignBoard PlaceNameBoard(BoardType type, const std::string& text)
{
    SignBoard board(type);
    board.SetBoardText(text);
    return board;
}

// The block definition's entities in the order they were appended.
inline std::vector<ZcDbObjectId> BlockContent(ZcDbObjectId blockId)
{
    const ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForRead);
    return block ? block->entityIds() : std::vector<ZcDbObjectId>{};
}

inline std::vector<ZcDbObjectId> BlockContent(const ZcDbDatabase& database, const std::string& name)
{
    ZcDbBlockTable* table = nullptr;
    if (database.getBlockTable(table, ZcDb::kForRead) != Zcad::eOk)
        return {};
    ZcDbObjectId id;
    table->getAt(name, id);
    table->close();
    return BlockContent(id);
}

// The block's entities from first drawn to last drawn.
inline std::vector<ZcDbObjectId> DrawOrder(ZcDbObjectId blockId)
{
    ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForRead);
    ZcDbSortentsTable* table = nullptr;
    if (!block || block->getSortentsTable(table, ZcDb::kForRead, false) != Zcad::eOk)
        return block ? block->entityIds() : std::vector<ZcDbObjectId>{};
    std::vector<ZcDbObjectId> order;
    table->getFullDrawOrder(order);
    table->close();
    return order;
}

template <class T>
std::vector<ZcDbObjectId> OfKind(const std::vector<ZcDbObjectId>& ids)
{
    std::vector<ZcDbObjectId> found;
    std::ranges::copy_if(ids, std::back_inserter(found), [](ZcDbObjectId id) {
        return static_cast<bool>(ZcDbObjectPointer<T>(id, ZcDb::kForRead));
    });
    return found;
}

inline std::vector<ZcDbPolyline::Vertex> VerticesOf(ZcDbObjectId polylineId)
{
    const ZcDbObjectPointer<ZcDbPolyline> polyline(polylineId, ZcDb::kForRead);
    return polyline ? polyline->vertices() : std::vector<ZcDbPolyline::Vertex>{};
}

// Where the renderer draws a one-line multiline text: the glyphs' advance from left to right
// and the ink from bottom to top, laid out as the renderer lays it out, in the font the
// renderer takes from the text's style.
struct DrawnText {
    std::string fontName;
    double left = 0, right = 0, bottom = 0, top = 0;
    double baseline = 0;
    double measuredWidth = 0;  // MeasureLine of the whole text in the style's font
};

inline DrawnText DrawnTextOf(const ZcDbMText& text, const ZcDbDatabase& database)
{
    DrawingStyles styles(database, ZcCmRgb{0, 0, 0});
    const TextStyleLook& style = styles.textStyle(text.textStyleName());
    MTextFormat format;
    format.fontName = style.fontName;
    format.height = text.textHeight();
    format.widthFactor = style.widthFactor;
    format.wrapWidth = text.width();
    format.attachment = text.attachment();
    const std::vector<std::u32string> paragraphs = MTextParagraphs(text.contents());
    const std::vector<MTextLine> lines = LayoutMText(paragraphs, format);
    EXPECT_EQ(lines.size(), 1u);
    DrawnText drawn;
    drawn.fontName = style.fontName;
    if (lines.empty())
        return drawn;
    const MTextLine& line = lines.front();
    drawn.left = text.location().x + line.x;
    drawn.right = drawn.left + line.width;
    drawn.baseline = text.location().y + line.baseline;
    drawn.bottom = drawn.baseline + line.bottom;
    drawn.top = drawn.baseline + line.top;
    drawn.measuredWidth =
        MeasureLine(style.fontName, paragraphs.front(), format.height, format.widthFactor).width;
    return drawn;
}
