/*
 * Exercises the drawing database through its own API: symbol tables, dictionaries, groups, draw
 * order and extended data, with a new ZcDbDatabase in each test. Objects are opened either through
 * ZcDbObjectPointer, which holds them for a scope, or through raw pointers that the test closes by
 * hand. A new object is handed to its container, gets an id there, and is closed before a later
 * step opens it again by that id. Errors come back as Zcad codes, so the refusals are checked as
 * exactly as the successes.
 */
#include <gtest/gtest.h>

#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/group.h"
#include "platform/db/layer_table.h"
#include "platform/db/line.h"
#include "platform/db/linetype_table.h"
#include "platform/db/object_pointer.h"
#include "platform/db/resbuf.h"
#include "platform/db/sortents_table.h"
#include "platform/db/text_style_table.h"
#include "platform/db/xrecord.h"

namespace {

// A database built without arguments already holds these records. The other tests rely on that:
// they draw in the model space and expect layer 0 without creating either.
TEST(DefaultDrawing, HasTheStandardContent)
{
    ZcDbDatabase db;
    ZcDbObjectPointer<ZcDbBlockTable> blocks(db.blockTableId(), ZcDb::kForRead);
    EXPECT_TRUE(blocks->has("*Model_Space"));
    EXPECT_TRUE(blocks->has("*paper_space"));
    ZcDbObjectPointer<ZcDbLayerTable> layers(db.layerTableId(), ZcDb::kForRead);
    EXPECT_TRUE(layers->has("0"));
    ZcDbObjectPointer<ZcDbLinetypeTable> ltypes(db.linetypeTableId(), ZcDb::kForRead);
    for (const char* name : {"ByBlock", "ByLayer", "Continuous"})
        EXPECT_TRUE(ltypes->has(name)) << name;
    ZcDbObjectPointer<ZcDbTextStyleTable> styles(db.textStyleTableId(), ZcDb::kForRead);
    EXPECT_TRUE(styles->has("Standard"));
    EXPECT_FALSE(db.groupDictionaryId().isNull());
}

// Names are compared without regard to letter case, so ROAD collides with Road. The iterator gives
// the records in the order they were added, after the layer 0 that was there from the start;
// sorted by name, Marking would come before Road.
TEST(SymbolTables, DuplicateNamesAreRefusedAndOrderIsKept)
{
    ZcDbDatabase db;
    ZcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getLayerTable(layers, ZcDb::kForWrite), Zcad::eOk);
    for (const char* name : {"Road", "Marking"}) {
        auto* rec = new ZcDbLayerTableRecord;
        rec->setName(name);
        ASSERT_EQ(layers->add(rec), Zcad::eOk);
        // The table takes the record but leaves it open for the caller, so it is closed here
        // before the iterator opens it for read.
        rec->close();
    }
    // Held by a unique_ptr because a refused record does not pass to the table: it is still the
    // test's to free.
    auto dup = std::make_unique<ZcDbLayerTableRecord>();
    dup->setName("ROAD");
    EXPECT_EQ(layers->add(dup.get()), Zcad::eDuplicateRecordName);
    std::vector<std::string> names;
    for (auto it = layers->newIterator(); !it->done(); it->step()) {
        ZcDbLayerTableRecord* rec = nullptr;
        ASSERT_EQ(it->getRecord(rec, ZcDb::kForRead), Zcad::eOk);
        names.push_back(rec->getName());
        rec->close();
    }
    layers->close();
    EXPECT_EQ(names, (std::vector<std::string>{"0", "Road", "Marking"}));
}

// Other programs take names that differ only in letter case, Polish letters included, for one.
TEST(SymbolTables, NamesDifferingOnlyInLetterCaseAreOneName)
{
    // Folding only ASCII letters would fail most of these pairs. In UTF-8, Ł is C5 81 and ł is C5
    // 82, both outside the range that a bytewise tolower handles; the last pair is the plain ASCII
    // case.
    const std::pair<const char*, const char*> kCases[] = {
        {"E-5_Kołobrzeg_S", "E-5_KOŁOBRZEG_S"}, {"E-17a_Łeba_", "E-17a_łeba_"},
        {"E-21_żółw_", "E-21_ŻÓŁW_"},         {"Σοφία", "ΣΟΦΊΑ"},
        {"Москва", "МОСКВА"},                   {"Gdynia", "gdynia"},
    };
    for (const auto& [first, second] : kCases) {
        // A new database for each pair keeps the names of one case from colliding with those of
        // another.
        ZcDbDatabase db;
        ZcDbBlockTable* blocks = nullptr;
        ASSERT_EQ(db.getBlockTable(blocks, ZcDb::kForWrite), Zcad::eOk);
        auto* record = new ZcDbBlockTableRecord;
        record->setName(first);
        ASSERT_EQ(blocks->add(record), Zcad::eOk);
        const ZcDbObjectId firstId = record->objectId();
        record->close();
        auto other = std::make_unique<ZcDbBlockTableRecord>();
        other->setName(second);
        // Refusal and lookup have to agree: the second spelling can't be added, and getAt with
        // that spelling gives the id of the first record.
        EXPECT_EQ(blocks->add(other.get()), Zcad::eDuplicateRecordName) << second;
        ZcDbObjectId found;
        EXPECT_EQ(blocks->getAt(second, found), Zcad::eOk) << second;
        EXPECT_EQ(found, firstId) << second;
        blocks->close();
    }
}

// A file may hold both spellings: each name finds its own record, and renaming one away leaves
// the other to answer to both.
TEST(SymbolTables, RecordsReadWithNamesDifferingInCaseAnswerToTheirOwnSpelling)
{
    ZcDbDatabase db;
    ZcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getLayerTable(layers, ZcDb::kForWrite), Zcad::eOk);
    std::vector<ZcDbObjectId> ids;
    for (const char* name : {"Łeba", "łeba"}) {
        auto* record = new ZcDbLayerTableRecord;
        record->setName(name);
        ZcDbObjectId id;
        // The record goes into the database without passing through the table, and addExisting
        // then lists it by its id. This route accepts a second name that differs only in case,
        // where add would answer eDuplicateRecordName.
        ASSERT_EQ(db.addZcDbObject(id, record), Zcad::eOk);
        // No table is passed to addZcDbObject, so the owner is set by hand.
        record->setOwnerId(layers->objectId());
        record->close();
        ASSERT_EQ(layers->addExisting(id), Zcad::eOk);
        ids.push_back(id);
    }
    // Captures layers by reference, so it works again below once the table has been closed and
    // reopened into the same pointer.
    const auto idOf = [&](const char* name) {
        ZcDbObjectId id;
        layers->getAt(name, id);
        return id;
    };
    // An exact spelling wins over a match without case: łeba gives the second record although the
    // first matches it too once case is ignored. ŁEBA equals neither name, so the order of adding
    // decides.
    EXPECT_EQ(idOf("Łeba"), ids[0]);
    EXPECT_EQ(idOf("łeba"), ids[1]);
    EXPECT_EQ(idOf("ŁEBA"), ids[0]) << "another spelling finds the first";
    layers->close();

    ZcDbObjectPointer<ZcDbLayerTableRecord> first(ids[0], ZcDb::kForWrite);
    // Without case, łEBA is also the name of the second record, so setName refuses it just as add
    // would.
    EXPECT_EQ(first->setName("łEBA"), Zcad::eDuplicateRecordName);
    EXPECT_EQ(first->setName("Ustka"), Zcad::eOk);
    first.close();
    ASSERT_EQ(db.getLayerTable(layers, ZcDb::kForRead), Zcad::eOk);
    // The same lookup gave ids[0] before the rename. With Łeba gone, the only name left that
    // matches ŁEBA is łeba.
    EXPECT_EQ(idOf("ŁEBA"), ids[1]);
    EXPECT_EQ(idOf("USTKA"), ids[0]);
    layers->close();
}

// The name *U is a request and not a final name: add completes it to a unique one. Two records can
// therefore both be added as *U, where a repeated plain name is refused.
TEST(SymbolTables, AnonymousBlocksGetUniqueNames)
{
    ZcDbDatabase db;
    ZcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db.getBlockTable(blocks, ZcDb::kForWrite), Zcad::eOk);
    std::vector<std::string> names;
    for (int i = 0; i < 2; ++i) {
        auto* rec = new ZcDbBlockTableRecord;
        rec->setName("*U");
        ASSERT_EQ(blocks->add(rec), Zcad::eOk);
        // Read after add, because the name is completed there.
        names.push_back(rec->getName());
        EXPECT_TRUE(rec->isAnonymous());
        rec->close();
    }
    blocks->close();
    EXPECT_NE(names[0], names[1]);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the name begins with *U.
    EXPECT_EQ(names[0].rfind("*U", 0), 0u);
}

// A dictionary is put into another by the same setAt as an xrecord. The new object stays open for
// its caller, which is why sub can take an entry of its own before it is closed.
TEST(Dictionaries, NestedEntriesAndMissingKeys)
{
    ZcDbDatabase db;
    ZcDbDictionary* root = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(root, ZcDb::kForWrite), Zcad::eOk);
    auto* sub = new ZcDbDictionary;
    ZcDbObjectId subId;
    ASSERT_EQ(root->setAt("V_Znaki", sub, subId), Zcad::eOk);
    auto* xrec = new ZcDbXrecord;
    ZcDbObjectId xrecId;
    ASSERT_EQ(sub->setAt("Przeznaczenie", xrec, xrecId), Zcad::eOk);
    xrec->close();
    sub->close();
    ZcDbObjectId found;
    EXPECT_EQ(root->getAt("missing", found), Zcad::eKeyNotFound);
    // Keys ignore letter case as table names do: the entry was stored as V_Znaki.
    EXPECT_TRUE(root->has("v_znaki"));
    root->close();
    // Opened by id after root and sub were closed, so the entry is read from what the database
    // kept.
    ZcDbObjectPointer<ZcDbDictionary> again(subId, ZcDb::kForRead);
    EXPECT_EQ(again->getAt("Przeznaczenie", found), Zcad::eOk);
    EXPECT_EQ(found, xrecId);
}

// The key * asks setAt to make up a name beginning with *A. The same key can thus be used twice
// and gives two entries, not a replacement of the first.
TEST(Groups, StarMakesDistinctAnonymousGroups)
{
    ZcDbDatabase db;
    std::vector<std::string> names;
    for (int i = 0; i < 2; ++i) {
        ZcDbDictionary* groups = nullptr;
        ASSERT_EQ(db.getGroupDictionary(groups, ZcDb::kForWrite), Zcad::eOk);
        auto* group = new ZcDbGroup("", true);
        ZcDbObjectId id;
        ASSERT_EQ(groups->setAt("*", group, id), Zcad::eOk);
        groups->close();
        names.push_back(group->name());
        EXPECT_TRUE(group->isAnonymous());
        group->close();
    }
    EXPECT_NE(names[0], names[1]);
    EXPECT_EQ(names[0].rfind("*A", 0), 0u);
}

// Adds a line of length 1 at height y to a block that is open for write. The line is closed before
// its id is returned, so the caller can open it again by that id. EXPECT is used because a fatal
// ASSERT needs a function that returns void.
ZcDbObjectId appendLine(ZcDbBlockTableRecord* ms, double y)
{
    ZcDbObjectId id;
    auto* line = new ZcDbLine({0, y, 0}, {1, y, 0});
    EXPECT_EQ(ms->appendZcDbEntity(id, line), Zcad::eOk);
    line->close();
    return id;
}

// Members keep the order in which they were appended, not that of their creation: b and then a
// gives {b, a}. Each member in turn gets the id of the group as a persistent reactor, which leads
// from the entity back to its group.
TEST(Groups, MembersInOrderBecomeReactors)
{
    ZcDbDatabase db;
    ZcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(zcdbOpenObject(ms, db.modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
    const ZcDbObjectId a = appendLine(ms, 0), b = appendLine(ms, 1);
    ms->close();
    ZcDbDictionary* groups = nullptr;
    ASSERT_EQ(db.getGroupDictionary(groups, ZcDb::kForWrite), Zcad::eOk);
    auto* group = new ZcDbGroup;
    ZcDbObjectId gid;
    // The group goes into the dictionary before it gets members, since its id is what they record
    // as their reactor.
    ASSERT_EQ(groups->setAt("Board", group, gid), Zcad::eOk);
    groups->close();
    ASSERT_EQ(group->append(b), Zcad::eOk);
    ASSERT_EQ(group->append(a), Zcad::eOk);
    // The repeated append changes nothing: the list stays at two ids, and the line has a single
    // reactor at the end.
    EXPECT_EQ(group->append(a), Zcad::eAlreadyInDb);
    EXPECT_EQ(group->allEntityIds(), (std::vector<ZcDbObjectId>{b, a}));
    group->close();
    ZcDbObjectPointer<ZcDbLine> line(a, ZcDb::kForRead);
    EXPECT_EQ(line->getPersistentReactorIds(), std::vector<ZcDbObjectId>{gid});
}

// Entities later in the order are drawn over earlier ones. Moving a to the top turns {a, b, c}
// into {b, c, a}, and the others keep their order among themselves.
TEST(DrawOrder, MoveToTopPutsTheEntitiesLast)
{
    ZcDbDatabase db;
    ZcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(zcdbOpenObject(ms, db.modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
    const ZcDbObjectId a = appendLine(ms, 0), b = appendLine(ms, 1), c = appendLine(ms, 2);
    ZcDbSortentsTable* sortents = nullptr;
    // The last argument asks for the table to be made if the block has none. The second call
    // further down leaves it out and so has to find this one.
    ASSERT_EQ(ms->getSortentsTable(sortents, ZcDb::kForWrite, true), Zcad::eOk);
    ms->close();
    ASSERT_EQ(sortents->moveToTop({a}), Zcad::eOk);
    std::vector<ZcDbObjectId> order;
    ASSERT_EQ(sortents->getFullDrawOrder(order), Zcad::eOk);
    EXPECT_EQ(order, (std::vector<ZcDbObjectId>{b, c, a}));
    sortents->close();
    // The table is found again in the block's extension dictionary.
    ZcDbObjectPointer<ZcDbBlockTableRecord> again(db.modelSpaceId(), ZcDb::kForWrite);
    ZcDbSortentsTable* found = nullptr;
    ASSERT_EQ(again->getSortentsTable(found, ZcDb::kForRead), Zcad::eOk);
    EXPECT_EQ(found->objectId(), sortents->objectId());
    found->close();
}

TEST(ExtendedData, EveryGroupCodeRoundTrips)
{
    ZcDbDatabase db;
    ASSERT_EQ(zcdbRegApp(db, "Marvo"), Zcad::eOk);
    ZcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(zcdbOpenObject(ms, db.modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
    const ZcDbObjectId id = appendLine(ms, 0);
    ms->close();
    const double pt[3] = {1.5, -2.25, 0.1};
    // The arguments are pairs of group code and value, ended by 0. They are variadic, so nothing
    // converts them: 1040 needs a double, and 1010 to 1013 a pointer to three doubles. The 1001
    // item comes first, as it names the application that the rest belongs to.
    resbuf* chain = zcutBuildList(1001, "Marvo", 1000, "Gdańsk", 1002, "{", 1040, 0.1 + 0.2,
                                  1070, -7, 1071, 123456789, 1010, pt, 1011, pt, 1012, pt,
                                  1013, pt, 1041, 2.5, 1042, 1e-12, 1003, "0", 1005, "1F",
                                  1002, "}", 0);
    // Binary data needs a length besides its pointer, so this item is built by hand and linked to
    // the end of the chain. The test does not free the buffer itself; it hangs on the chain that
    // goes to zcutRelRb.
    resbuf* binary = zcutNewRb(1004);
    binary->resval.rbinary.clen = 3;
    binary->resval.rbinary.buf = static_cast<char*>(malloc(3));
    memcpy(binary->resval.rbinary.buf, "\x01\xAB\xFF", 3);
    resbuf* last = chain;
    while (last->rbnext)
        last = last->rbnext;
    last->rbnext = binary;
    {
        // The inner scope ends the write access before the line is opened for read below.
        ZcDbObjectPointer<ZcDbLine> line(id, ZcDb::kForWrite);
        ASSERT_EQ(line->setXData(chain), Zcad::eOk);
    }
    ZcDbObjectPointer<ZcDbLine> line(id, ZcDb::kForRead);
    resbuf* back = line->xData("Marvo");
    EXPECT_EQ(resbufToTags(back), resbufToTags(chain));
    // The fourth item, after 1001, 1000 and 1002. In doubles 0.1 + 0.2 is 0.30000000000000004 and
    // not 0.3, so the exact comparison shows that no digits are lost.
    const resbuf* real = back->rbnext->rbnext->rbnext;
    EXPECT_EQ(real->restype, 1040);
    EXPECT_EQ(real->resval.rreal, 0.1 + 0.2);
    // There are two chains to release: setXData leaves its argument with the caller, and xData
    // returned a chain of its own.
    zcutRelRb(back);
    zcutRelRb(chain);
}

// The name after 1001 must have been registered with zcdbRegApp, as the test above does first. The
// chain stays with the caller after a refusal too, so it is released here.
TEST(ExtendedData, UnregisteredApplicationIsRefused)
{
    ZcDbDatabase db;
    ZcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(zcdbOpenObject(ms, db.modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
    const ZcDbObjectId id = appendLine(ms, 0);
    ms->close();
    resbuf* chain = zcutBuildList(1001, "Nobody", 1000, "x", 0);
    ZcDbObjectPointer<ZcDbLine> line(id, ZcDb::kForWrite);
    EXPECT_EQ(line->setXData(chain), Zcad::eRegappIdNotFound);
    zcutRelRb(chain);
}

}  // namespace

namespace {

// Readers of the drawing need every layer an entity names.
TEST(SymbolTables, AnEntityPutOnAMissingLayerBringsTheLayerWithIt)
{
    ZcDbDatabase db;
    {
        ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(db.modelSpaceId(), ZcDb::kForWrite);
        auto appended = std::make_unique<ZcDbLine>(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 0, 0));
        // The line is in no database yet, so there is no table to look in. The layer can be made
        // only when the line is appended.
        appended->setLayer("Znaki_proj");
        ASSERT_EQ(modelSpace->appendZcDbEntity(appended.get()), Zcad::eOk);
        // Now the line is in the database, and setLayer itself makes the missing layer. Znaki_proj
        // stays in the table although the line has left it.
        ASSERT_EQ(appended->setLayer("Usuwane"), Zcad::eOk);
        // The database owns the line once it is appended, so the unique_ptr must let go without
        // deleting it. Had the append failed, the ASSERT would have returned and the unique_ptr
        // freed the line.
        appended.release()->close();
    }
    ZcDbObjectPointer<ZcDbLayerTable> layers(db.layerTableId(), ZcDb::kForRead);
    for (const char* name : {"Znaki_proj", "Usuwane"}) {
        ZcDbObjectId id;
        ASSERT_EQ(layers->getAt(name, id), Zcad::eOk) << name;
        const ZcDbObjectPointer<ZcDbLayerTableRecord> layer(id, ZcDb::kForRead);
        // Nothing gave a colour or linetype, so these are the values that a layer made on demand
        // starts with.
        EXPECT_EQ(layer->color().colorIndex(), 7);
        EXPECT_EQ(layer->linetypeName().str(), "Continuous");
    }
}

}  // namespace
