/*
 * Checks ZcDbDatabase::insert, which turns the model space of one drawing into a named block of
 * another. Template builds the source drawing, and each test inserts it into an empty target and
 * looks at the result: what was copied, which database the copies belong to, which names are
 * refused and where the block's origin lies. Objects are opened through ZcDbObjectPointer, which
 * closes them when it goes out of scope, while objects made with make_unique are handed over and
 * closed by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/layer_table.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/db/text.h"
#include "platform/db/text_style_table.h"

namespace {

// Opens the table through its base class, so the same code serves layers and text styles. The
// record stays with the unique_ptr until add succeeds; a failure returns early and frees it.
template <class Record>
void AddRecord(ZcDbObjectId tableId, std::unique_ptr<Record> record)
{
    ZcDbObjectPointer<ZcDbSymbolTable> table(tableId, ZcDb::kForWrite);
    ASSERT_EQ(table->add(record.get()), Zcad::eOk);
    record.release()->close();
}

// Returns the id of the added entity, already closed, so the caller can open it again. EXPECT is
// used because gtest's ASSERT macros need a function returning void.
template <class Entity>
ZcDbObjectId Append(ZcDbObjectId blockId, std::unique_ptr<Entity> entity)
{
    ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForWrite);
    ZcDbObjectId id;
    EXPECT_EQ(block->appendZcDbEntity(id, entity.get()), Zcad::eOk);
    entity.release()->close();
    return id;
}

// A template: a line on layer "Frame", a text in style "Sevrat" and a reference to block "Head".
class Template {
public:
    Template()
    {
        // The layer, the style and the block come first, because the entities below refer to them
        // by name or by id.
        auto layer = std::make_unique<ZcDbLayerTableRecord>();
        layer->setName("Frame");
        layer->setColor(ZcCmColor::fromIndex(1));
        AddRecord(source.layerTableId(), std::move(layer));
        auto style = std::make_unique<ZcDbTextStyleTableRecord>();
        style->setName("Sevrat");
        style->setFileName("Sevrata.ttf");
        AddRecord(source.textStyleTableId(), std::move(style));
        auto head = std::make_unique<ZcDbBlockTableRecord>();
        head->setName("Head");
        ZcDbObjectId headId;
        {
            // This scope ends before the block is filled: the table is closed with it and the
            // record by hand, so Append can open the record for writing.
            ZcDbObjectPointer<ZcDbBlockTable> blocks(source.blockTableId(), ZcDb::kForWrite);
            blocks->add(headId, head.get());
            head.release()->close();
        }
        Append(headId, std::make_unique<ZcDbLine>(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 1, 0)));

        auto line = std::make_unique<ZcDbLine>(ZcGePoint3d(0, 0, 0), ZcGePoint3d(10, 0, 0));
        line->setLayer("Frame");
        lineId = Append(source.modelSpaceId(), std::move(line));
        auto text = std::make_unique<ZcDbText>(ZcGePoint3d(1, 1, 0), "P-1A", 2.0, 0.0);
        text->setTextStyle("Sevrat");
        Append(source.modelSpaceId(), std::move(text));
        auto reference = std::make_unique<ZcDbBlockReference>(ZcGePoint3d(5, 5, 0), headId);
        const ZcDbObjectId referenceId = Append(source.modelSpaceId(), std::move(reference));
        // Append has closed the reference, so it is opened again to take its attribute. It closes
        // when the constructor ends, before a test can insert the drawing.
        ZcDbObjectPointer<ZcDbBlockReference> opened(referenceId, ZcDb::kForWrite);
        auto attribute = std::make_unique<ZcDbAttribute>();
        attribute->setTag("Symbol");
        attribute->setTextString("S-1");
        opened->appendAttribute(attribute.get());
        attribute.release()->close();
    }

    ZcDbDatabase source;
    ZcDbObjectId lineId;
};

TEST(InsertDrawing, CopiesModelSpaceWithTheRecordsAndBlocksItUses)
{
    const Template from;
    ZcDbDatabase target;
    ZcDbObjectId blockId;
    ASSERT_EQ(target.insert(blockId, "P_Description_Horizontal", from.source), Zcad::eOk);

    const ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForRead);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->getName(), "P_Description_Horizontal");
    // The line, the text and the reference, in the order they were appended, which is why 0 and 2
    // serve as indexes below. The line inside "Head" is not counted, as it belongs to that block.
    ASSERT_EQ(block->entityIds().size(), 3u);
    const ZcDbObjectPointer<ZcDbLine> line(block->entityIds()[0], ZcDb::kForRead);
    EXPECT_EQ(line->layer(), "Frame");
    EXPECT_EQ(line->database(), &target);
    EXPECT_TRUE(ZcDbObjectPointer<ZcDbSymbolTable>(target.layerTableId(), ZcDb::kForRead)->has("Frame"));
    EXPECT_TRUE(ZcDbObjectPointer<ZcDbSymbolTable>(target.textStyleTableId(), ZcDb::kForRead)->has("Sevrat"));

    const ZcDbObjectPointer<ZcDbBlockReference> reference(block->entityIds()[2], ZcDb::kForRead);
    const ZcDbObjectPointer<ZcDbBlockTableRecord> head(reference->blockTableRecord(), ZcDb::kForRead);
    ASSERT_TRUE(head);
    // The copied reference must lead to the target's own copy of "Head"; an id still pointing into
    // the source would fail here.
    EXPECT_EQ(head->database(), &target);
    EXPECT_EQ(head->getName(), "Head");
    ASSERT_EQ(reference->attributeIds().size(), 1u);
    EXPECT_EQ(ZcDbObjectPointer<ZcDbAttribute>(reference->attributeIds()[0], ZcDb::kForRead)->textString(),
              "S-1");

    // The entities must be copied, not moved: the source keeps its three, and its line is not
    // erased.
    const ZcDbObjectPointer<ZcDbBlockTableRecord> sourceModel(from.source.modelSpaceId(), ZcDb::kForRead);
    EXPECT_EQ(sourceModel->entityIds().size(), 3u);
    EXPECT_FALSE(from.lineId.isErased());
}

TEST(InsertDrawing, RefusesANameTheTargetAlreadyHas)
{
    const Template from;
    ZcDbDatabase target;
    ZcDbObjectId blockId;
    ASSERT_EQ(target.insert(blockId, "D", from.source), Zcad::eOk);
    EXPECT_EQ(target.insert(blockId, "D", from.source), Zcad::eDuplicateRecordName);
}

// A drawing whose model space inserts a block named like the one it becomes would make that
// block contain itself, which other programs reject.
TEST(InsertDrawing, RefusesADrawingThatWouldContainItself)
{
    const Template from;
    ZcDbDatabase target;
    ZcDbObjectId blockId;
    // The template's block is called "Head", so the refusal of "HEAD" also shows that the names
    // are compared without regard to case.
    EXPECT_EQ(target.insert(blockId, "HEAD", from.source), Zcad::eSelfReference);
    // A refused insert must not leave the source's block behind in the target.
    EXPECT_FALSE(ZcDbObjectPointer<ZcDbSymbolTable>(target.blockTableId(), ZcDb::kForRead)->has("Head"));
}

TEST(InsertDrawing, TheBlocksOriginIsTheDrawingsInsertionBase)
{
    Template from;
    // Header variables are kept as raw groups: 9 gives the name, and 10, 20 and 30 give X, Y and Z
    // as text. Here they must become the origin (100, 100, 0).
    from.source.headerTags().insert(from.source.headerTags().end(),
                                    {{9, "$INSBASE"}, {10, "100.0"}, {20, "100.0"}, {30, "0.0"}});
    ZcDbDatabase target;
    ZcDbObjectId blockId;
    ASSERT_EQ(target.insert(blockId, "P_Description_Vertical", from.source), Zcad::eOk);
    const ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForRead);
    EXPECT_EQ(block->origin(), ZcGePoint3d(100, 100, 0));
}

}  // namespace
