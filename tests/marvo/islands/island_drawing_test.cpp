/*
 * Draws islands into a scripted editor's drawing and compares model space with what the matching
 * Build function returns for the same parameters and points. The builder is the reference here, so
 * these tests cover the writing, the layer and the messages, not the geometry itself.
 */
#include "marvo/islands/island_drawing.h"

#include <gtest/gtest.h>

#include <variant>

#include "marvo/islands/island_presets.h"
#include "marvo/islands/parallel_island.h"
#include "marvo/islands/triangle_island.h"
#include "platform/db/layer_table.h"
#include "tests/marvo/islands/expect_drawn.h"
#include "tests/marvo/toolkit/scripted_editor.h"

namespace {

const ZcGePoint3d kP1{0, 0, 0};
const ZcGePoint3d kP2{10, 0, 0};

TEST(DrawIsland, WritesTheTrianglePolylinesInTheirOrder)
{
    ScriptedEditor editor;
    const IslandParameters parameters;
    DrawTriangleIsland(parameters, kP1, kP2);
    ExpectDrawn(editor.ModelSpaceIds(),
                std::get<IslandPolylines>(BuildTriangleIsland(parameters, kP1, kP2)));
    EXPECT_EQ(editor.transcript.Text(), "");
}

TEST(DrawIsland, WritesTheParalellPolylinesInTheirOrder)
{
    ScriptedEditor editor;
    IslandParameters parameters;
    // A fresh IslandParameters suits the triangle; the parallel island needs its own presets
    // first.
    ApplyIslandPresets(parameters, IslandType::Parallel);
    DrawParallelIsland(parameters, kP1, kP2);
    ExpectDrawn(editor.ModelSpaceIds(),
                std::get<IslandPolylines>(BuildParallelIsland(parameters, kP1, kP2)));
}

// The island takes the drawing's current layer, as every new entity the host makes.
TEST(DrawIsland, TheIslandGoesOnTheCurrentLayer)
{
    ScriptedEditor editor;
    // The layer has to exist before it can be made current.
    AddLayerIfMissing(editor.database, "ROAD");
    ASSERT_EQ(editor.database.setClayer("ROAD"), Zcad::eOk);
    DrawTriangleIsland(IslandParameters(), kP1, kP2);
    // Without this check the loop below would pass on an empty drawing.
    ASSERT_FALSE(editor.ModelSpaceIds().empty());
    for (const ZcDbObjectId id : editor.ModelSpaceIds())
        EXPECT_EQ(ZcDbObjectPointer<ZcDbPolyline>(id, ZcDb::kForRead)->layer(), "ROAD");
}

TEST(DrawIsland, NoRoomDrawsNothingAndSaysWhy)
{
    ScriptedEditor editor;
    IslandParameters parameters;
    // This radius is too small for the inlet edge to reach the roundabout, so the build gives a
    // failure, and its text is printed.
    parameters.R = 5;
    DrawTriangleIsland(parameters, kP1, kP2);
    EXPECT_TRUE(editor.ModelSpaceIds().empty());
    EXPECT_EQ(editor.transcript.Text(),
              "\nThe roundabout radius R leaves no room for the inlet of width Sw: nothing drawn.");
}

TEST(DrawIsland, UnreadableSlantDrawsNothingAndSaysNothing)
{
    ScriptedEditor editor;
    IslandParameters parameters;
    // Without a colon the slant cannot be read. The build then returns an empty list of polylines,
    // not a failure, so there is no message to print.
    parameters.A = "10";
    DrawParallelIsland(parameters, kP1, kP2);
    EXPECT_TRUE(editor.ModelSpaceIds().empty());
    EXPECT_EQ(editor.transcript.Text(), "");
}

}  // namespace
