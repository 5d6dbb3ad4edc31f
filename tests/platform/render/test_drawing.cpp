/*
 * Builds test drawings through the database's own tables: a helper opens the table or block for
 * writing, fills a new record or takes the caller's entity, appends it and closes it. Failed calls
 * are reported as test expectations and not returned, so the helpers belong inside a running test.
 */
#include "tests/platform/render/test_drawing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/db/block_table.h"
#include "platform/db/layer_table.h"
#include "platform/db/linetype_table.h"
#include "platform/db/object_pointer.h"
#include "platform/db/text_style_table.h"

// Relies on a new database already holding the Standard style; the record is opened for writing
// although its table is only read.
TestDrawing::TestDrawing()
{
    ZcDbObjectPointer<ZcDbTextStyleTable> styles(db_.textStyleTableId(), ZcDb::kForRead);
    ZcDbTextStyleTableRecord* standard = nullptr;
    EXPECT_EQ(styles->getAt("Standard", standard, ZcDb::kForWrite), Zcad::eOk);
    standard->setFileName("Sevrata.ttf");
    standard->close();
}

// A null blockId means model space. The entity is closed here, so callers finish setting it up
// before passing it in.
ZcDbObjectId TestDrawing::add(ZcDbEntity* entity, ZcDbObjectId blockId)
{
    ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId.isNull() ? db_.modelSpaceId() : blockId,
                                                  ZcDb::kForWrite);
    ZcDbObjectId id;
    EXPECT_EQ(block->appendZcDbEntity(id, entity), Zcad::eOk);
    entity->close();
    return id;
}

// The block is closed while still empty; pass the returned id to add to fill it.
ZcDbObjectId TestDrawing::addBlock(const std::string& name)
{
    ZcDbObjectPointer<ZcDbBlockTable> table(db_.blockTableId(), ZcDb::kForWrite);
    auto* block = new ZcDbBlockTableRecord;
    block->setName(name);
    ZcDbObjectId id;
    EXPECT_EQ(table->add(id, block), Zcad::eOk);
    block->close();
    return id;
}

void TestDrawing::addLayer(const std::string& name, int colorIndex, bool off, bool frozen)
{
    ZcDbObjectPointer<ZcDbLayerTable> table(db_.layerTableId(), ZcDb::kForWrite);
    auto* layer = new ZcDbLayerTableRecord;
    layer->setName(name);
    layer->setColor(ZcCmColor::fromIndex(colorIndex));
    layer->setIsOff(off);
    layer->setIsFrozen(frozen);
    EXPECT_EQ(table->add(layer), Zcad::eOk);
    layer->close();
}

void TestDrawing::addLinetype(const std::string& name, std::vector<double> dashes)
{
    ZcDbObjectPointer<ZcDbLinetypeTable> table(db_.linetypeTableId(), ZcDb::kForWrite);
    auto* linetype = new ZcDbLinetypeTableRecord;
    linetype->setName(name);
    double length = 0.0;
    std::vector<ZcDbLinetypeTableRecord::Dash> pattern;
    for (const double d : dashes) {
        pattern.push_back({d, {}});
        length += std::abs(d);
    }
    // The pattern length counts gaps as well as dashes: {2, -1} gives 3.
    linetype->setDashes(pattern);
    linetype->setPatternLength(length);
    EXPECT_EQ(table->add(linetype), Zcad::eOk);
    linetype->close();
}
