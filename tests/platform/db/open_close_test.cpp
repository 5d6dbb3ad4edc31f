/*
 * Checks the rules for opening, closing and erasing objects held by a drawing. A helper adds one
 * line and hands back its id with everything closed, and the tests then open that id in various
 * modes. They cover which opens may overlap, which calls need write access, what an erased object
 * still allows, and how a clone stands apart from the drawing.
 */
#include <gtest/gtest.h>

#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"

namespace {

// Appending fills in the id but leaves the line open, so line and block are closed one by one. If
// either stayed open, later opens in the tests would meet a conflict that is not theirs.
ZcDbObjectId addLine(ZcDbDatabase& db)
{
    ZcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(zcdbOpenObject(ms, db.modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
    auto* line = new ZcDbLine({0, 0, 0}, {10, 0, 0});
    ZcDbObjectId id;
    EXPECT_EQ(ms->appendZcDbEntity(id, line), Zcad::eOk);
    EXPECT_EQ(line->close(), Zcad::eOk);
    EXPECT_EQ(ms->close(), Zcad::eOk);
    return id;
}

struct ProtocolCase {
    const char* name;
    ZcDb::OpenMode first;
    ZcDb::OpenMode second;
    Zcad::ErrorStatus expected;
};

class OpenProtocol : public testing::TestWithParam<ProtocolCase> {};

TEST_P(OpenProtocol, SecondOpenWhileTheFirstIsHeld)
{
    ZcDbDatabase db;
    const ZcDbObjectId id = addLine(db);
    ZcDbLine* first = nullptr;
    ASSERT_EQ(zcdbOpenObject(first, id, GetParam().first), Zcad::eOk);
    ZcDbLine* second = nullptr;
    EXPECT_EQ(zcdbOpenObject(second, id, GetParam().second), GetParam().expected);
    // A refused open is expected to leave the pointer null, so there is a second open to close
    // just when it succeeded.
    if (second) {
        EXPECT_EQ(second->close(), Zcad::eOk);
    }
    EXPECT_EQ(first->close(), Zcad::eOk);
}

// The error names the mode already held, not the one asked for: a write request against a reader
// gives eWasOpenForRead. A reader does not block an open for notification. The names become test
// name suffixes, so they have to be plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenProtocol,
    testing::Values(ProtocolCase{"ReadRead", ZcDb::kForRead, ZcDb::kForRead, Zcad::eOk},
                    ProtocolCase{"WriteWrite", ZcDb::kForWrite, ZcDb::kForWrite, Zcad::eWasOpenForWrite},
                    ProtocolCase{"WriteRead", ZcDb::kForWrite, ZcDb::kForRead, Zcad::eWasOpenForWrite},
                    ProtocolCase{"ReadWrite", ZcDb::kForRead, ZcDb::kForWrite, Zcad::eWasOpenForRead},
                    ProtocolCase{"ReadNotify", ZcDb::kForRead, ZcDb::kForNotify, Zcad::eOk}),
    [](const auto& info) { return info.param.name; });

TEST(OpenClose, CloseOfAClosedObjectIsAnError)
{
    ZcDbDatabase db;
    ZcDbLine* line = nullptr;
    ASSERT_EQ(zcdbOpenObject(line, addLine(db), ZcDb::kForRead), Zcad::eOk);
    EXPECT_EQ(line->close(), Zcad::eOk);
    // The drawing still holds the line after the first close, so the pointer can be used to ask
    // again.
    EXPECT_EQ(line->close(), Zcad::eWasNotOpen);
}

TEST(OpenClose, SetterNeedsWriteOpen)
{
    ZcDbDatabase db;
    ZcDbLine* line = nullptr;
    ASSERT_EQ(zcdbOpenObject(line, addLine(db), ZcDb::kForRead), Zcad::eOk);
    EXPECT_EQ(line->setStartPoint({5, 5, 0}), Zcad::eNotOpenForWrite);
    // The refused setter must leave the old value in place, not merely report an error.
    EXPECT_EQ(line->startPoint(), ZcGePoint3d(0, 0, 0));
    ASSERT_EQ(line->upgradeOpen(), Zcad::eOk);
    EXPECT_EQ(line->setStartPoint({5, 5, 0}), Zcad::eOk);
    ASSERT_EQ(line->downgradeOpen(), Zcad::eOk);
    EXPECT_EQ(line->setStartPoint({1, 1, 0}), Zcad::eNotOpenForWrite);
    EXPECT_EQ(line->close(), Zcad::eOk);
}

TEST(OpenClose, UpgradeRefusedWithTwoReaders)
{
    ZcDbDatabase db;
    const ZcDbObjectId id = addLine(db);
    ZcDbLine *a = nullptr, *b = nullptr;
    ASSERT_EQ(zcdbOpenObject(a, id, ZcDb::kForRead), Zcad::eOk);
    ASSERT_EQ(zcdbOpenObject(b, id, ZcDb::kForRead), Zcad::eOk);
    // Write access needs a sole reader. The refusal leaves a open for read, so both pointers still
    // have to be closed.
    EXPECT_EQ(a->upgradeOpen(), Zcad::eWasOpenForRead);
    a->close();
    b->close();
}

TEST(OpenClose, ErasedObjectsAreRefusedUnlessAskedFor)
{
    ZcDbDatabase db;
    const ZcDbObjectId id = addLine(db);
    {
        // The inner scope makes the pointer object close the line at its end; without that, the
        // opens below would be refused for another reason.
        ZcDbObjectPointer<ZcDbLine> line(id, ZcDb::kForWrite);
        ASSERT_EQ(line.openStatus(), Zcad::eOk);
        EXPECT_EQ(line->erase(), Zcad::eOk);
        // Being open for write is not enough once the line is erased: changes and a second erase
        // are refused at once, before any close.
        EXPECT_EQ(line->setEndPoint({1, 2, 3}), Zcad::eWasErased);
        EXPECT_EQ(line->erase(), Zcad::eWasErased);
    }
    EXPECT_TRUE(id.isErased());
    ZcDbLine* line = nullptr;
    EXPECT_EQ(zcdbOpenObject(line, id, ZcDb::kForRead), Zcad::eWasErased);
    EXPECT_EQ(line, nullptr);
    // The last argument admits erased objects. Write mode is needed because erase(false) changes
    // the line, bringing it back.
    ASSERT_EQ(zcdbOpenObject(line, id, ZcDb::kForWrite, true), Zcad::eOk);
    EXPECT_EQ(line->erase(false), Zcad::eOk);
    line->close();
    EXPECT_FALSE(id.isErased());
}

TEST(OpenClose, WrongClassAndNullId)
{
    ZcDbDatabase db;
    ZcDbLine* line = nullptr;
    EXPECT_EQ(zcdbOpenObject(line, db.modelSpaceId(), ZcDb::kForRead), Zcad::eNotThatKindOfClass);
    EXPECT_EQ(zcdbOpenObject(line, ZcDbObjectId(), ZcDb::kForRead), Zcad::eNullObjectId);
    // The refused open left the block closed: a write open succeeds.
    ZcDbObjectPointer<ZcDbBlockTableRecord> ms(db.modelSpaceId(), ZcDb::kForWrite);
    EXPECT_EQ(ms.openStatus(), Zcad::eOk);
}

TEST(OpenClose, CloneIsANewObjectOutsideTheDatabase)
{
    ZcDbDatabase db;
    ZcDbObjectPointer<ZcDbLine> line(addLine(db), ZcDb::kForRead);
    std::unique_ptr<ZcDbObject> copy = line->clone();
    auto* copyLine = ZcDbLine::cast(copy.get());
    ASSERT_NE(copyLine, nullptr);
    EXPECT_TRUE(copyLine->objectId().isNull());
    EXPECT_EQ(copyLine->endPoint(), ZcGePoint3d(10, 0, 0));
    // The copy belongs to no drawing and has a null id, so it can be changed without being opened.
    // The original, open for read, must keep its own end point.
    EXPECT_EQ(copyLine->setEndPoint({2, 2, 2}), Zcad::eOk);
    EXPECT_EQ(line->endPoint(), ZcGePoint3d(10, 0, 0));
}

}  // namespace
