/*
 * Checks how an arrow's block definition gets into a drawing: ArrowBlock is called with a name,
 * then the definition is read back and compared. Each test creates its ScriptedEditor first,
 * because the later calls name no drawing themselves. Content returns a definition's entity ids in
 * stored order, which lets the tests tell the outline from the fill and notice a rebuild. The
 * expected points come from ArrowOutline, so the transfer into the block is tested here and not
 * the shapes.
 */
#include "marvo/arrows/arrow_block.h"

#include <gtest/gtest.h>

#include "marvo/arrows/arrow_outlines.h"
#include "marvo/toolkit/block_definitions.h"
#include "platform/db/circle.h"
#include "platform/db/hatch.h"
#include "platform/db/polyline.h"
#include "tests/marvo/toolkit/scripted_editor.h"

namespace {

std::vector<ZcDbObjectId> Content(const std::string& name)
{
    const BlockDefinition block = FindBlockDefinition(name, ZcDb::kForRead);
    // A missing definition and an empty one both give an empty list, so callers that care about
    // the difference must look the block up themselves.
    return block ? block->entityIds() : std::vector<ZcDbObjectId>{};
}

TEST(ArrowBlock, EachBlockIsItsClosedOutlineAndASolidFillTakingTheReferencesColour)
{
    ScriptedEditor editor;
    for (const std::string_view name : ArrowBlockNames()) {
        const std::string blockName(name);
        ArrowBlock(blockName);
        {
            const BlockDefinition block = FindBlockDefinition(blockName, ZcDb::kForRead);
            ASSERT_TRUE(block) << name;
            EXPECT_EQ(block->origin(), ZcGePoint3d::kOrigin);
        }
        const std::vector<ZcDbObjectId> content = Content(blockName);
        ASSERT_EQ(content.size(), 2u) << name;

        const ZcDbObjectPointer<ZcDbPolyline> outline(content[0], ZcDb::kForRead);
        ASSERT_TRUE(outline) << name;
        EXPECT_TRUE(outline->isClosed());
        EXPECT_EQ(outline->layer(), "0");
        const std::vector<ZcGePoint2d> expected = *ArrowOutline(name);
        ASSERT_EQ(outline->numVerts(), expected.size()) << name;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const ZcDbPolyline::Vertex expectedVertex{expected[i], 0.0, -1.0, -1.0};
            // Whole vertices are compared, so the three values after the point must match as well
            // as the coordinates.
            EXPECT_EQ(outline->vertices()[i], expectedVertex) << name << " " << i;
        }

        const ZcDbObjectPointer<ZcDbHatch> fill(content[1], ZcDb::kForRead);
        ASSERT_TRUE(fill) << name;
        EXPECT_TRUE(fill->isSolidFill());
        EXPECT_EQ(fill->patternName(), "SOLID");
        EXPECT_TRUE(fill->associative());
        // Colour index 0 is ByBlock: the fill is drawn in the colour of the reference that inserts
        // it.
        EXPECT_EQ(fill->colorIndex(), 0);
        EXPECT_EQ(fill->layer(), "0");
        ASSERT_EQ(fill->numLoops(), 1);
        // The fill's single loop must name the outline as its source, which ties the associative
        // hatch to that polyline.
        EXPECT_EQ(fill->loops()[0].sourceIds, std::vector<ZcDbObjectId>{content[0]});
    }
}

TEST(ArrowBlock, IsBuiltOnceAndReusedAfterwards)
{
    ScriptedEditor editor;
    ArrowBlock("P-8A_D");
    const std::vector<ZcDbObjectId> first = Content("P-8A_D");
    ArrowBlock("P-8A_D");
    // Comparing ids rather than counts also catches a rebuild that replaces the two entities with
    // equal new ones.
    EXPECT_EQ(Content("P-8A_D"), first);
}

TEST(ArrowBlock, ABlockOfThatNameIsUsedWhateverItHolds)
{
    ScriptedEditor editor;
    {
        const BlockDefinition block = GetOrCreateBlockDefinition("P-8A_K", ZcDb::kForWrite);
        auto circle = std::make_unique<ZcDbCircle>(ZcGePoint3d(0, 0, 0), ZcGeVector3d(0, 0, 1), 1.0);
        ASSERT_EQ(block->appendZcDbEntity(circle.get()), Zcad::eOk);
        // Once appended, the circle belongs to the database, so the unique_ptr gives it up before
        // it is closed. Had the append failed, the assertion above would return early and the
        // unique_ptr would still delete it.
        circle.release()->close();
    }
    ArrowBlock("P-8A_K");
    const std::vector<ZcDbObjectId> content = Content("P-8A_K");
    ASSERT_EQ(content.size(), 1u);
    EXPECT_TRUE(ZcDbObjectPointer<ZcDbCircle>(content[0], ZcDb::kForRead));
}

TEST(ArrowBlock, ANameWithoutAnOutlineBuildsNothing)
{
    ScriptedEditor editor;
    // P-8A is a catalogue code whose outlines exist only as P-8A_D and P-8A_K; asking for the bare
    // code must not leave an empty definition behind.
    ArrowBlock("P-8A");
    EXPECT_FALSE(FindBlockDefinition("P-8A", ZcDb::kForRead));
}

}  // namespace
