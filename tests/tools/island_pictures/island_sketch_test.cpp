/*
 * Checks that the sketch drawn for an island type shows the same geometry that the island builders
 * produce, and that it carries a label for each dimension. The test builds the island itself from
 * the picture parameters, has the sketch drawn separately and reads the sketch's database back.
 * Both sides are flattened to plain lists of numbers, so polylines of two different classes can be
 * compared with one equality.
 */
#include "tools/island_pictures/sketch/island_sketch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "marvo/islands/parallel_island.h"
#include "marvo/islands/triangle_island.h"
#include "platform/db/block_table.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "tools/island_pictures/sketch/picture_parameters.h"

namespace {

// A polyline as values to compare: closed, then x, y, bulge and widths of each vertex.
using PolylineValues = std::vector<double>;

// Gives 1 + 5 * n numbers for n vertices, 21 for four, so a missing vertex shows as a different
// length. The overload below must keep the same order of values.
PolylineValues ValuesOf(const IslandPolyline& polyline)
{
    PolylineValues values{double(polyline.closed)};
    for (const IslandVertex& v : polyline.vertices)
        values.insert(values.end(), {v.point.x, v.point.y, v.bulge, v.startWidth, v.endWidth});
    return values;
}

PolylineValues ValuesOf(const ZcDbPolyline& polyline)
{
    PolylineValues values{double(polyline.isClosed())};
    for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
        ZcGePoint2d point;
        // The getters fill these through references; the zeros give them a defined value
        // beforehand.
        double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
        polyline.getPointAt(i, point);
        polyline.getBulgeAt(i, bulge);
        polyline.getWidthsAt(i, startWidth, endWidth);
        values.insert(values.end(), {point.x, point.y, bulge, startWidth, endWidth});
    }
    return values;
}

// The polylines keep the order in which model space lists them, so the comparison depends on
// drawing order. The labels are a set: their order and repeats do not count.
struct SketchContents {
    std::vector<PolylineValues> construction;  // the polylines on the construction's layer
    std::set<std::string> labels;
};

SketchContents ContentsOf(const SketchDrawing& sketch)
{
    SketchContents contents;
    ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(sketch.database().modelSpaceId(),
                                                       ZcDb::kForRead);
    for (const ZcDbObjectId id : modelSpace->entityIds()) {
        ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
        const auto* polyline = ZcDbPolyline::cast(entity.object());
        // Other polylines in the sketch lie on other layers and are left out here, while texts are
        // collected from whatever layer they are on.
        if (polyline != nullptr && entity->layer() == LayerName(SketchLayer::Construction))
            contents.construction.push_back(ValuesOf(*polyline));
        if (const auto* text = ZcDbText::cast(entity.object()))
            contents.labels.insert(text->textString());
    }
    return contents;
}

TEST(IslandSketch, DrawsTheConstructionAsItIsAndNamesEveryDimension)
{
    // Both island types have to show the same 14 names: one missing or one extra fails the test.
    const std::set<std::string> fields{"R",  "S",  "L",   "A",   "Sw",  "Su", "Sd",
                                       "R1", "Ru", "Rw", "Ru1", "Rw1", "L1", "L2"};
    for (const IslandType type : {IslandType::Triangle, IslandType::Parallel}) {
        SCOPED_TRACE(type == IslandType::Triangle ? "Triangle" : "Paralell");
        const IslandParameters parameters = PictureParameters(type);
        const IslandBuild build = type == IslandType::Triangle
                                      ? BuildTriangleIsland(parameters, kArmStart, kArmToward)
                                      : BuildParallelIsland(parameters, kArmStart, kArmToward);
        // Needed before std::get, which throws if the build holds its other alternative. A failed
        // ASSERT leaves the whole test, so the type after it is not checked.
        ASSERT_TRUE(std::holds_alternative<IslandPolylines>(build));
        // Two island portions: the picture shows the crossing L2 and the part after it L1.
        EXPECT_EQ(std::get<IslandPolylines>(build).size(), 5u);
        const auto sketch = DrawIslandSketch(type);
        ASSERT_NE(sketch, nullptr);
        std::vector<PolylineValues> built;
        for (const IslandPolyline& polyline : std::get<IslandPolylines>(build))
            built.push_back(ValuesOf(polyline));
        const SketchContents contents = ContentsOf(*sketch);
        // Doubles are compared exactly, without a tolerance, so the sketch has to take over the
        // builder's coordinates, bulges and widths without scaling or rounding them.
        EXPECT_EQ(contents.construction, built);
        EXPECT_EQ(contents.labels, fields);
    }
}

}  // namespace
