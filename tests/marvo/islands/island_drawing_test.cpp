#include "marvo/islands/island_drawing.h"

#include <gtest/gtest.h>

#include <variant>

#include "marvo/islands/island_presets.h"
#include "marvo/islands/parallel_island.h"
#include "marvo/islands/triangle_island.h"
#include "platform/db/polyline.h"
#include "tests/marvo/toolkit/scripted_editor.h"

namespace {

const ZcGePoint3d kP1{0, 0, 0};
const ZcGePoint3d kP2{10, 0, 0};

// Model space holds the built polylines, in their order, vertex for vertex.
void ExpectDrawn(const ScriptedEditor& editor, const IslandPolylines& built)
{
    const std::vector<ZcDbObjectId> ids = editor.ModelSpaceIds();
    ASSERT_EQ(ids.size(), built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        ZcDbObjectPointer<ZcDbPolyline> polyline(ids[i], ZcDb::kForRead);
        ASSERT_TRUE(polyline);
        EXPECT_EQ(polyline->isClosed(), built[i].closed);
        ASSERT_EQ(polyline->numVerts(), built[i].vertices.size());
        for (std::size_t v = 0; v < built[i].vertices.size(); ++v) {
            const ZcDbPolyline::Vertex& vertex = polyline->vertices()[v];
            EXPECT_EQ(vertex.point, built[i].vertices[v].point);
            EXPECT_EQ(vertex.bulge, built[i].vertices[v].bulge);
            EXPECT_EQ(vertex.startWidth, -1.0);
            EXPECT_EQ(vertex.endWidth, -1.0);
        }
    }
}

TEST(DrawIsland, WritesTheTrianglePolylinesInTheirOrder)
{
    ScriptedEditor editor;
    const IslandParameters parameters;
    DrawTriangleIsland(parameters, kP1, kP2);
    ExpectDrawn(editor, std::get<IslandPolylines>(BuildTriangleIsland(parameters, kP1, kP2)));
    EXPECT_EQ(editor.transcript.Text(), "");
}

TEST(DrawIsland, WritesTheParalellPolylinesInTheirOrder)
{
    ScriptedEditor editor;
    IslandParameters parameters;
    ApplyIslandPresets(parameters, IslandType::Parallel);
    DrawParallelIsland(parameters, kP1, kP2);
    ExpectDrawn(editor, std::get<IslandPolylines>(BuildParallelIsland(parameters, kP1, kP2)));
}

TEST(DrawIsland, NoRoomDrawsNothingAndSaysWhy)
{
    ScriptedEditor editor;
    IslandParameters parameters;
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
    parameters.A = "10";
    DrawParallelIsland(parameters, kP1, kP2);
    EXPECT_TRUE(editor.ModelSpaceIds().empty());
    EXPECT_EQ(editor.transcript.Text(), "");
}

}  // namespace
