/*
 * Places references to a block named MARK, making the block and its one line the first time a
 * drawing needs them.
 */
#include "tests/platform/ed/editor_fixture.h"

ZcDbObjectId EditorTest::AddMark(ZcGePoint3d position)
{
    ZcDbObjectId blockId;
    {
        ZcDbObjectPointer<ZcDbBlockTable> table(db.blockTableId(), ZcDb::kForWrite);
        if (table->getAt("MARK", blockId) != Zcad::eOk) {
            auto* record = new ZcDbBlockTableRecord;
            record->setName("MARK");
            EXPECT_EQ(table->add(blockId, record), Zcad::eOk);
            record->close();
        }
    }
    if (ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForRead); block->entityIds().empty()) {
        // Add opens the same block for write, so the read pointer has to be closed first.
        block.close();
        Add(new ZcDbLine({0, 0, 0}, {1, 1, 0}), "0", blockId);
    }
    return Add(new ZcDbBlockReference(position, blockId));
}
