// A drawing built through the database API with every modelled entity: saved, read by an
// independent reader, and read back by ours.
#include <gtest/gtest.h>

#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/dictionary.h"
#include "platform/db/group.h"
#include "platform/db/hatch.h"
#include "platform/db/leader.h"
#include "platform/db/mtext.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/db/resbuf.h"
#include "platform/db/sortents_table.h"
#include "platform/db/xrecord.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"
#include "tests/platform/dxf/dxf_test_support.h"

namespace {

// Closes the entity, so the caller goes on with the id alone. The block reference in buildDrawing
// is appended without this helper because it must stay open to take its attribute.
ZcDbObjectId append(ZcDbBlockTableRecord* block, ZcDbEntity* entity)
{
    ZcDbObjectId id;
    EXPECT_EQ(block->appendZcDbEntity(id, entity), Zcad::eOk);
    entity->close();
    return id;
}

// The corners run counter-clockwise from (x, 0): x = 30 and size 10 give (30, 0), (40, 0), (40,
// 10) and (30, 10). The closed flag supplies the last side, so the first corner is not repeated.
ZcDbObjectId square(ZcDbBlockTableRecord* ms, double x, double size)
{
    auto* pl = new ZcDbPolyline;
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {size, 0.0}, {size, size}, {0.0, size}})
        pl->addVertexAt(pl->numVerts(), {x + dx, dy});
    pl->setClosed(true);
    return append(ms, pl);
}

// The block is added to the table first and gets its definitions while it is still open. It has to
// exist before buildDrawing inserts it, as the reference takes its id.
ZcDbObjectId buildBlockWithAttributes(ZcDbDatabase& db)
{
    ZcDbObjectPointer<ZcDbBlockTable> blocks(db.blockTableId(), ZcDb::kForWrite);
    auto* block = new ZcDbBlockTableRecord;
    block->setName("Opis_H");
    ZcDbObjectId id;
    EXPECT_EQ(blocks->add(id, block), Zcad::eOk);
    for (const auto& [tag, constant] : {std::pair{"SYMBOL", false}, {"AUTHOR", true}}) {
        auto* def = new ZcDbAttributeDefinition;
        def->setTag(tag);
        def->setTextString("P-1A");
        def->setPrompt("Symbol");
        def->setConstant(constant);
        def->setHeight(2.0);
        append(block, def);
    }
    block->close();
    return id;
}

// Builds the drawing that two of the tests below share. The values are repeated in the dump lines
// of IndependentReaderSeesTheSameValues, so a change here needs the same change there. The order
// follows the references: squares before the hatch they bound, and entities before the group that
// lists them.
std::unique_ptr<ZcDbDatabase> buildDrawing()
{
    auto db = std::make_unique<ZcDbDatabase>();
    EXPECT_EQ(zcdbRegApp(*db, "Marvo"), Zcad::eOk);
    const ZcDbObjectId blockId = buildBlockWithAttributes(*db);
    ZcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(zcdbOpenObject(ms, db->modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);

    auto* road = new ZcDbPolyline;
    // After the point come the bulge, the start width and the end width. The dump prints the
    // widths first, so 0.5, 0.1, 0.2 shows up as 0.1000, 0.2000, 0.5000. The third vertex leaves
    // all three at 0.
    road->addVertexAt(0, {0, 0}, 0.5, 0.1, 0.2);
    road->addVertexAt(1, {10, 0}, -0.25, 0.2, 0.1);
    road->addVertexAt(2, {20, 5});
    append(ms, road);

    const ZcDbObjectId outer = square(ms, 30, 10), inner = square(ms, 33, 4);
    auto* hatch = new ZcDbHatch;
    hatch->setDatabaseDefaults(db.get());
    // A loop is given by the ids of its boundary entities, so both squares are already in the
    // model space.
    EXPECT_EQ(hatch->appendLoop(ZcDbHatchLoop::kExternal, {outer}), Zcad::eOk);
    EXPECT_EQ(hatch->appendLoop(ZcDbHatchLoop::kDerived, {inner}), Zcad::eOk);
    hatch->setPattern(ZcDbHatch::kPreDefined, "SOLID");
    hatch->setAssociative(true);
    // Comes after the loops and the pattern, which it works from.
    EXPECT_EQ(hatch->evaluateHatch(), Zcad::eOk);
    const ZcDbObjectId hatchId = append(ms, hatch);

    auto* text = new ZcDbMText;
    text->setContents("Gdańsk – Łódź");
    text->setLocation({31, 9, 0});
    text->setTextHeight(1.5);
    text->setAttachment(ZcDbMText::kMiddleCenter);
    const ZcDbObjectId textId = append(ms, text);

    auto* insert = new ZcDbBlockReference({50, 5, 0}, blockId);
    ZcDbObjectId insertId;
    EXPECT_EQ(ms->appendZcDbEntity(insertId, insert), Zcad::eOk);
    // Only SYMBOL gets an attribute here: AUTHOR is constant, so its text stays in the definition.
    // P-7b differs from the P-1A of the definition, so the dump shows that the insert's own text
    // was written.
    auto* attribute = new ZcDbAttribute;
    attribute->setTag("SYMBOL");
    attribute->setTextString("P-7b");
    attribute->setPosition({50, 5, 0});
    EXPECT_EQ(insert->appendAttribute(attribute), Zcad::eOk);
    attribute->close();
    insert->close();

    auto* leader = new ZcDbLeader;
    leader->appendVertex({0, 10, 0});
    leader->appendVertex({5, 15, 0});
    leader->appendVertex({10, 15, 0});
    append(ms, leader);
    EXPECT_EQ(leader->objectId().isNull(), false);

    ZcDbSortentsTable* sortents = nullptr;
    EXPECT_EQ(ms->getSortentsTable(sortents, ZcDb::kForWrite, true), Zcad::eOk);
    // The text lies on the hatch, at (31, 9) within the outer square. Moved to the top, it also
    // comes after the insert and the leader, which were appended later.
    EXPECT_EQ(sortents->moveToTop({textId}), Zcad::eOk);
    sortents->close();
    ms->close();

    ZcDbDictionary* groups = nullptr;
    EXPECT_EQ(db->getGroupDictionary(groups, ZcDb::kForWrite), Zcad::eOk);
    auto* group = new ZcDbGroup;
    ZcDbObjectId groupId;
    EXPECT_EQ(groups->setAt("*", group, groupId), Zcad::eOk);
    groups->close();
    // These three members are what the dump counts in its group line.
    group->append({hatchId, textId, insertId});
    group->close();

    ZcDbDictionary* root = nullptr;
    EXPECT_EQ(db->getNamedObjectsDictionary(root, ZcDb::kForWrite), Zcad::eOk);
    auto* settings = new ZcDbDictionary;
    ZcDbObjectId settingsId;
    EXPECT_EQ(root->setAt("V_Znaki", settings, settingsId), Zcad::eOk);
    root->close();
    auto* record = new ZcDbXrecord;
    ZcDbObjectId recordId;
    EXPECT_EQ(settings->setAt("Przeznaczenie", record, recordId), Zcad::eOk);
    settings->close();
    // Works because Marvo was registered at the start of the function; otherwise setXData would
    // answer eRegappIdNotFound.
    resbuf* xdata = zcutBuildList(1001, "Marvo", 1000, "Istniejące", 1040, 0.001, 1070, 1, 0);
    EXPECT_EQ(record->setXData(xdata), Zcad::eOk);
    zcutRelRb(xdata);
    record->close();
    return db;
}

// Goes through a file on disk because the reader is a separate Python script. Each listed line has
// to occur somewhere in the dump, in whatever order, so further output does no harm.
TEST(ApiDrawing, IndependentReaderSeesTheSameValues)
{
    const auto db = buildDrawing();
    const std::string path = tempPath("api_drawing.dxf");
    const Error error = writeDxfFile(*db, path);
    // Fatal, so that the script is not run when writing has failed.
    ASSERT_FALSE(error.failed()) << error;
    const std::string dump = runPython("ezdxf_dump.py", path);
    for (const char* line : {
             "audit ok",
             "LWPOLYLINE closed=0 (0.0000,0.0000,0.1000,0.2000,0.5000) "
             "(10.0000,0.0000,0.2000,0.1000,-0.2500) (20.0000,5.0000,0.0000,0.0000,0.0000)",
             "HATCH SOLID solid=1 assoc=1 loops=2",
             "MTEXT Gdańsk – Łódź h=1.5000 w=0.0000 a=5",
             "INSERT Opis_H at=(50.0000,5.0000) SYMBOL=P-7b",
             "block Opis_H: ATTDEF SYMBOL const=0",
             "block Opis_H: ATTDEF AUTHOR const=1",
             "LEADER vertices=3",
             "group 3 selectable=1",
             "xdata 1000:Istniejące 1040:0.001 1070:1",
         })
        EXPECT_NE(dump.find(line), std::string::npos) << "missing: " << line << "\n" << dump;
}

// Compares texts and not objects: the drawing is written, read and written again, and a value that
// the reader dropped or altered would make the second text differ. A value that the writer leaves
// out is missing from both texts, so the listed values of the test above cover that side.
TEST(ApiDrawing, OurReaderLoadsItBackEqual)
{
    const auto db = buildDrawing();
    const Expected<std::string> first = writeDxfText(*db, "api.dxf");
    ASSERT_TRUE(first.ok()) << first.error();
    const auto loaded = readDxfText(*first, "api.dxf");
    ASSERT_TRUE(loaded.ok()) << loaded.error().text();
    const Expected<std::string> second = writeDxfText(**loaded, "api.dxf");
    ASSERT_TRUE(second.ok()) << second.error();
    EXPECT_EQ(*first, *second);
}

// The database accepts a leader with a single vertex; the refusal comes only when the drawing is
// written. The whole text then fails with a message that names the minimum, and the leader is not
// silently skipped.
TEST(ApiDrawing, LeaderWithOneVertexIsRefused)
{
    ZcDbDatabase db;
    ZcDbObjectPointer<ZcDbBlockTableRecord> ms(db.modelSpaceId(), ZcDb::kForWrite);
    auto* leader = new ZcDbLeader;
    leader->appendVertex({0, 0, 0});
    append(ms.object(), leader);
    const Expected<std::string> text = writeDxfText(db, "plan.dxf");
    ASSERT_FALSE(text.ok());
    EXPECT_NE(text.error().message().find("at least two"), std::string::npos) << text.error();
}

}  // namespace
