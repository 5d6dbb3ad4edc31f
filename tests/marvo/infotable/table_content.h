#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/block_table.h"
#include "platform/db/hatch.h"
#include "platform/db/mtext.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/db/sortents_table.h"
#include "platform/ge/extents.h"

// What an information table's block holds, in the order it was drawn: the text, then the
// outlines and fills of the board, outside in.
struct TableContent {
    ZcDbObjectId text;
    std::vector<ZcDbObjectId> outlines;
    std::vector<ZcDbObjectId> fills;
    std::vector<ZcDbObjectId> drawOrder;  // first drawn to last drawn
};

inline TableContent ContentOf(ZcDbObjectId blockId)
{
    TableContent content;
    ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForRead);
    if (!block)
        return content;
    for (const ZcDbObjectId id : block->entityIds()) {
        if (ZcDbObjectPointer<ZcDbMText>(id, ZcDb::kForRead))
            content.text = id;
        else if (ZcDbObjectPointer<ZcDbPolyline>(id, ZcDb::kForRead))
            content.outlines.push_back(id);
        else if (ZcDbObjectPointer<ZcDbHatch>(id, ZcDb::kForRead))
            content.fills.push_back(id);
    }
    ZcDbSortentsTable* table = nullptr;
    if (block->getSortentsTable(table, ZcDb::kForRead, false) == Zcad::eOk) {
        table->getFullDrawOrder(content.drawOrder);
        table->close();
    }
    return content;
}

inline ZcDbExtents ExtentsOf(ZcDbObjectId id)
{
    ZcDbExtents extents;
    const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
    if (entity)
        entity->getGeomExtents(extents);
    return extents;
}

// −tan(90° / 4): a quarter circle turning clockwise.
inline constexpr double kCorner = -0.41421356237309503;

// The outline is the rounded rectangle from (left, bottom) to (right, top) with the corner
// radius: eight vertices clockwise from the bottom edge's left end, widths 0.
inline void ExpectRoundedRectangle(ZcDbObjectId outlineId, double left, double bottom,
                                   double right, double top, double radius)
{
    const ZcDbObjectPointer<ZcDbPolyline> outline(outlineId, ZcDb::kForRead);
    ASSERT_TRUE(outline);
    EXPECT_TRUE(outline->isClosed());
    const struct {
        double x, y, bulge;
    } expected[] = {
        {left + radius, bottom, kCorner}, {left, bottom + radius, 0},
        {left, top - radius, kCorner},    {left + radius, top, 0},
        {right - radius, top, kCorner},   {right, top - radius, 0},
        {right, bottom + radius, kCorner}, {right - radius, bottom, 0},
    };
    const std::vector<ZcDbPolyline::Vertex> vertices = outline->vertices();
    ASSERT_EQ(vertices.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE("vertex " + std::to_string(i));
        EXPECT_NEAR(vertices[i].point.x, expected[i].x, 1e-9);
        EXPECT_NEAR(vertices[i].point.y, expected[i].y, 1e-9);
        EXPECT_NEAR(vertices[i].bulge, expected[i].bulge, 1e-12);
        EXPECT_EQ(vertices[i].startWidth, 0.0);
        EXPECT_EQ(vertices[i].endWidth, 0.0);
    }
}
