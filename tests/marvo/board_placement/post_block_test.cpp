/*
 * Checks the block that PostBlock supplies for a sign's post: what it is made of, and that a
 * second sign uses the same definition again. The content is read by index, with the circle first,
 * then the bar, then its fill.
 */
#include "marvo/boards/post_block.h"

#include <gtest/gtest.h>

#include "marvo/boards/board_placement.h"
#include "marvo/settings/drawing_settings.h"
#include "platform/db/circle.h"
#include "platform/db/hatch.h"
#include "tests/marvo/board_placement/placement_session.h"

namespace {

// Colour 0 means by block, and content on layer 0 takes the layer of its reference, so a post
// looks as its reference says.
void ExpectPostProperties(ZcDbObjectId id)
{
    const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
    EXPECT_EQ(entity->layer(), "0");
    EXPECT_EQ(entity->colorIndex(), 0);
}

TEST(PostBlockTest, IsACircleOverAFilledBar)
{
    PlacementSession session("");
    // Only the id is kept; the pointer from PostBlock is gone at the end of the statement, before
    // the record is opened for reading.
    const ZcDbObjectId blockId = PostBlock()->objectId();
    const ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForRead);
    EXPECT_EQ(block->getName(), "Slupek1");
    EXPECT_EQ(block->origin(), ZcGePoint3d::kOrigin);
    const std::vector<ZcDbObjectId> content = block->entityIds();
    ASSERT_EQ(content.size(), 3u);
    for (const ZcDbObjectId id : content)
        ExpectPostProperties(id);

    const ZcDbObjectPointer<ZcDbCircle> post(content[0], ZcDb::kForRead);
    ASSERT_TRUE(post);
    EXPECT_EQ(post->center(), ZcGePoint3d::kOrigin);
    EXPECT_EQ(post->radius(), 5.0);

    const ZcDbObjectPointer<ZcDbPolyline> bar(content[1], ZcDb::kForRead);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isClosed());
    // 100 long and 5 deep; the edge at y = -5 touches the circle of radius 5.
    const std::vector<ZcDbPolyline::Vertex> vertices{
        {{50, -10}}, {{-50, -10}}, {{-50, -5}}, {{50, -5}}};
    EXPECT_EQ(bar->vertices(), vertices);

    const ZcDbObjectPointer<ZcDbHatch> fill(content[2], ZcDb::kForRead);
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->patternName(), "SOLID");
    ASSERT_EQ(fill->numLoops(), 1);
    // The fill names the bar as its boundary by id, so it depends on that very polyline.
    EXPECT_EQ(fill->loops()[0].sourceIds, std::vector<ZcDbObjectId>{content[1]});
}

TEST(PostBlockTest, IsDrawnOnceAndReused)
{
    PlacementSession session(std::string(kSignScript) + kSignScript);
    const SignBoard board = PlaceNameBoard();
    const std::vector<ZcDbObjectId> first = PlaceBoard(board, "0", DefaultDrawingSettings());
    const std::vector<ZcDbObjectId> second = PlaceBoard(board, "0", DefaultDrawingSettings());
    ASSERT_EQ(session.Error(), "");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());

    const ZcDbObjectPointer<ZcDbBlockReference> firstPost(first[0], ZcDb::kForRead);
    const ZcDbObjectPointer<ZcDbBlockReference> secondPost(second[0], ZcDb::kForRead);
    EXPECT_EQ(firstPost->blockTableRecord(), secondPost->blockTableRecord());
    EXPECT_EQ(PostBlock()->objectId(), firstPost->blockTableRecord());
    const ZcDbObjectPointer<ZcDbBlockTableRecord> block(firstPost->blockTableRecord(),
                                                        ZcDb::kForRead);
    // Still three after two placements and one more call of PostBlock; drawing into the existing
    // block again would have made it grow.
    EXPECT_EQ(block->entityIds().size(), 3u);
}

}  // namespace
