// The drawing's current layer ($CLAYER): read with the drawing, given to new entities, saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/block_table.h"
#include "platform/db/layer_table.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"

namespace {

// A plan saved with ROAD as its current layer, read back.
std::unique_ptr<ZcDbDatabase> PlanOnRoad()
{
    ZcDbDatabase built;
    // The layer is added before setClayer names it, and that call must succeed for the rest to
    // mean anything.
    AddLayerIfMissing(built, "ROAD");
    EXPECT_EQ(built.setClayer("ROAD"), Zcad::eOk);
    const Expected<std::string> text = writeDxfText(built, "road.dxf");
    EXPECT_TRUE(text.ok()) << text.error();
    auto loaded = readDxfText(*text, "road.dxf");
    EXPECT_TRUE(loaded.ok()) << loaded.error().text();
    // Moves the database out of the Expected, so the caller becomes its owner. The EXPECT checks
    // above do not stop the helper, which is why callers assert the pointer themselves.
    return std::move(*loaded);
}

TEST(CurrentLayer, NewEntitiesGoOnItUnlessGivenALayer)
{
    const std::unique_ptr<ZcDbDatabase> plan = PlanOnRoad();
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->clayer().str(), "ROAD");
    ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(plan->modelSpaceId(), ZcDb::kForWrite);
    struct Case {
        const char* layer;  // set before appending; null for none
        const char* expected;
    };
    // The second case asks for layer "0" explicitly: that choice must be kept, not mistaken for no
    // layer and replaced by ROAD.
    for (const Case c : {Case{nullptr, "ROAD"}, Case{"0", "0"}}) {
        auto line = std::make_unique<ZcDbLine>(ZcGePoint3d(0, 0, 0), ZcGePoint3d(10, 0, 0));
        if (c.layer)
            line->setLayer(c.layer);
        // The unique_ptr keeps the line until the append succeeds, so a failed assertion frees it.
        // After that the pointer is released and the line only closed.
        ASSERT_EQ(modelSpace->appendZcDbEntity(line.get()), Zcad::eOk);
        ZcDbLine* appended = line.release();
        EXPECT_EQ(appended->layer(), c.expected);
        appended->close();
    }
}

TEST(CurrentLayer, ASaveKeepsIt)
{
    const std::unique_ptr<ZcDbDatabase> plan = PlanOnRoad();
    ASSERT_TRUE(plan);
    const Expected<std::string> text = writeDxfText(*plan, "again.dxf");
    ASSERT_TRUE(text.ok()) << text.error();
    // The line break after ROAD makes the match exact: a longer name starting with ROAD would not
    // pass.
    EXPECT_NE(text->find("$CLAYER\n  8\nROAD\n"), std::string::npos);
}

}  // namespace
