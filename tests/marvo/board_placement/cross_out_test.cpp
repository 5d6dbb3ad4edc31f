/*
 * Checks that CrossOutEntity draws two diagonals over an entity's extents and returns their ids,
 * and that it draws nothing for a null id. The board is inserted directly, not through PlaceBoard,
 * so the session's script stays empty.
 */
#include "marvo/boards/cross_out.h"

#include <gtest/gtest.h>

#include "marvo/toolkit/block_attributes.h"
#include "tests/marvo/board_placement/placement_session.h"

namespace {

TEST(CrossOutTest, ARotatedBoardIsCrossedOnItsAxisAlignedExtents)
{
    PlacementSession session("");
    const SignBoard board = PlaceNameBoard();
    ZcDbObjectId boardId;
    {
        // The inner scope lets go of the reference before CrossOutEntity opens the same entity by
        // its id.
        const BlockReference reference = InsertBlockWithAttributes(
            board.blockName, {10, 20, 0}, ZcGeScale3d(1.0), std::numbers::pi / 6);
        reference->setLayer("Deleted");
        boardId = reference->objectId();
    }
    const std::vector<ZcDbObjectId> cross = CrossOutEntity(boardId);

    ASSERT_EQ(cross.size(), 2u);
    EXPECT_EQ(session.ModelSpace(), (std::vector<ZcDbObjectId>{boardId, cross[0], cross[1]}));
    // The corners (-500, 0) and (500, 530) of the board turned by 30 degrees bound it in x,
    // (500, 0) and (500, 530) in y.
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    // With c about 0.866 and s = 0.5, the turned corner (-500, 530) gives minX = -688.01, (500, 0)
    // gives maxX = 443.01, (-500, 0) gives minY = -230 and (500, 530) gives maxY = 728.99.
    const double minX = 10 - 500 * c - 530 * s, maxX = 10 + 500 * c;
    const double minY = 20 - 500 * s, maxY = 20 + 500 * s + 530 * c;
    // Top right to bottom left, then bottom right to top left; the order of lines and of their
    // ends counts.
    const ZcGePoint2d ends[2][2] = {{{maxX, maxY}, {minX, minY}}, {{maxX, minY}, {minX, maxY}}};
    for (int i = 0; i < 2; ++i) {
        const ZcDbObjectPointer<ZcDbPolyline> line(cross[i], ZcDb::kForRead);
        ASSERT_TRUE(line);
        ASSERT_EQ(line->numVerts(), 2u);
        for (unsigned int v = 0; v < 2; ++v) {
            ZcGePoint2d point;
            line->getPointAt(v, point);
            EXPECT_NEAR(point.x, ends[i][v].x, kTolerance) << i << v;
            EXPECT_NEAR(point.y, ends[i][v].y, kTolerance) << i << v;
            // Starts at 1 so that a call which wrote nothing could not pass for a straight
            // segment.
            double bulge = 1.0;
            line->getBulgeAt(v, bulge);
            EXPECT_EQ(bulge, 0.0);
        }
        EXPECT_FALSE(line->isClosed());
        EXPECT_EQ(line->colorIndex(), 1);
        EXPECT_EQ(line->constantWidth(), 0.5);
        // No layer of its own: not the board's.
        EXPECT_EQ(line->layer(), "0");
    }
}

TEST(CrossOutTest, NothingIsDrawnForAnEntityThatCannotBeOpened)
{
    PlacementSession session("");
    EXPECT_TRUE(CrossOutEntity(ZcDbObjectId()).empty());
    EXPECT_TRUE(session.ModelSpace().empty());
}

}  // namespace
