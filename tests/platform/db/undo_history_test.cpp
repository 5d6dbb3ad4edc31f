/*
 * Checks the undo history of a drawing: what changes between beginStep and endStep becomes one
 * step, which undo takes back and redo applies again. The helpers open an object by id, change it
 * and close it before they return, so nothing they touch is still open when a step ends or undo
 * runs. The tests hold on to ids across undo and redo, because an object has to come back under
 * the id it had. Setup done outside a step is not recorded and stays in place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/layer_table.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"

namespace {

// The line is closed by hand and the model space by its pointer on return. Called outside a step,
// the addition can't be undone, which several tests use to set up their starting state.
ZcDbObjectId addLine(ZcDbDatabase& db, double length)
{
    ZcDbObjectPointer<ZcDbBlockTableRecord> ms(db.modelSpaceId(), ZcDb::kForWrite);
    auto* line = new ZcDbLine({0, 0, 0}, {length, 0, 0});
    ZcDbObjectId id;
    EXPECT_EQ(ms->appendZcDbEntity(id, line), Zcad::eOk);
    EXPECT_EQ(line->close(), Zcad::eOk);
    return id;
}

// A step around the change; whether the history kept it.
bool inStep(ZcDbDatabase& db, const std::function<void()>& change)
{
    db.undoHistory().beginStep();
    change();
    // False means that no step was kept: either nothing changed, or this was the inner end of a
    // nested step.
    return db.undoHistory().endStep();
}

// The ids are returned by value, so the list stays usable after the block is closed.
std::vector<ZcDbObjectId> modelSpace(const ZcDbDatabase& db)
{
    const ZcDbObjectPointer<ZcDbBlockTableRecord> ms(db.modelSpaceId(), ZcDb::kForRead);
    return ms->entityIds();
}

double endX(ZcDbObjectId id)
{
    const ZcDbObjectPointer<ZcDbLine> line(id, ZcDb::kForRead);
    return line->endPoint().x;
}

void setEndX(ZcDbObjectId id, double x)
{
    ZcDbObjectPointer<ZcDbLine> line(id, ZcDb::kForWrite);
    EXPECT_EQ(line->setEndPoint({x, 0, 0}), Zcad::eOk);
}

// Undoing an addition makes the id invalid and sets the handle seed back to its earlier value.
// Redo has to give the object its old handle again, so that the id held here becomes valid once
// more.
TEST(UndoHistory, AnAddedObjectGoesAndComesBackUnderItsId)
{
    ZcDbDatabase db;
    const ZcDbHandle seed = db.handseed();
    ZcDbObjectId id;
    ASSERT_TRUE(inStep(db, [&] { id = addLine(db, 10); }));
    const ZcDbHandle handle = id.handle();

    ASSERT_EQ(db.undoHistory().undo(), Zcad::eOk);
    EXPECT_FALSE(id.isValid());
    EXPECT_TRUE(modelSpace(db).empty());
    EXPECT_EQ(db.handseed(), seed);

    ASSERT_EQ(db.undoHistory().redo(), Zcad::eOk);
    EXPECT_TRUE(id.isValid());
    EXPECT_EQ(id.handle(), handle);
    EXPECT_EQ(modelSpace(db), std::vector{id});
    EXPECT_EQ(endX(id), 10);
}

TEST(UndoHistory, ChangedAndErasedObjectsGetTheirStateBackInPlace)
{
    ZcDbDatabase db;
    const ZcDbObjectId kept = addLine(db, 1);
    // The three lines are added before the step begins, so undo takes back only the edit and the
    // erasure.
    const ZcDbObjectId changed = addLine(db, 2);
    const ZcDbObjectId erased = addLine(db, 3);
    ASSERT_TRUE(inStep(db, [&] {
        setEndX(changed, 20);
        ZcDbObjectPointer<ZcDbLine> line(erased, ZcDb::kForWrite);
        EXPECT_EQ(line->erase(), Zcad::eOk);
    }));

    ASSERT_EQ(db.undoHistory().undo(), Zcad::eOk);
    EXPECT_EQ(endX(changed), 2);
    EXPECT_FALSE(erased.isErased());
    EXPECT_EQ(endX(kept), 1);
    EXPECT_EQ(modelSpace(db), (std::vector{kept, changed, erased}));

    ASSERT_EQ(db.undoHistory().redo(), Zcad::eOk);
    EXPECT_EQ(endX(changed), 20);
    EXPECT_TRUE(erased.isErased());
}

// Undo starts with the latest step and redo with the earliest one undone. After the first redo the
// line ends at 1 again; it ends at 5 only after the second, because that edit belongs to the
// second step. Going past either end gives eNotApplicable.
TEST(UndoHistory, StepsUndoAndRedoInOrder)
{
    ZcDbDatabase db;
    ZcDbObjectId first, second;
    ASSERT_TRUE(inStep(db, [&] { first = addLine(db, 1); }));
    ASSERT_TRUE(inStep(db, [&] {
        second = addLine(db, 2);
        setEndX(first, 5);
    }));
    ASSERT_EQ(db.undoHistory().undo(), Zcad::eOk);
    ASSERT_EQ(db.undoHistory().undo(), Zcad::eOk);
    EXPECT_EQ(db.undoHistory().undo(), Zcad::eNotApplicable);
    EXPECT_TRUE(modelSpace(db).empty());

    ASSERT_EQ(db.undoHistory().redo(), Zcad::eOk);
    EXPECT_EQ(modelSpace(db), std::vector{first});
    EXPECT_EQ(endX(first), 1);
    ASSERT_EQ(db.undoHistory().redo(), Zcad::eOk);
    EXPECT_EQ(modelSpace(db), (std::vector{first, second}));
    EXPECT_EQ(endX(first), 5);
    EXPECT_EQ(db.undoHistory().redo(), Zcad::eNotApplicable);
}

// The current layer is a variable of the database and not an object in it. It has to go back
// together with the table, or it would name a layer that no longer exists.
TEST(UndoHistory, VariablesAndTablesComeBack)
{
    ZcDbDatabase db;
    ASSERT_TRUE(inStep(db, [&] {
        {
            ZcDbObjectPointer<ZcDbLayerTable> layers(db.layerTableId(), ZcDb::kForWrite);
            auto* layer = new ZcDbLayerTableRecord();
            EXPECT_EQ(layer->setName("Oznakowanie"), Zcad::eOk);
            EXPECT_EQ(layers->add(layer), Zcad::eOk);
            EXPECT_EQ(layer->close(), Zcad::eOk);
        }
        EXPECT_EQ(db.setClayer("Oznakowanie"), Zcad::eOk);
    }));
    ASSERT_EQ(db.undoHistory().undo(), Zcad::eOk);
    EXPECT_EQ(db.clayer(), InternedName("0"));
    const ZcDbObjectPointer<ZcDbLayerTable> layers(db.layerTableId(), ZcDb::kForRead);
    EXPECT_FALSE(layers->has("OZNAKOWANIE"));
}

// A step without changes is dropped, so it never shows up as something to undo. A new step after
// an undo discards what could be redone, which leaves one step in the history and not two.
TEST(UndoHistory, NothingChangedLeavesNoStepAndANewStepEndsRedo)
{
    ZcDbDatabase db;
    EXPECT_FALSE(inStep(db, [] {}));
    EXPECT_FALSE(db.undoHistory().canUndo());

    ASSERT_TRUE(inStep(db, [&] { addLine(db, 1); }));
    ASSERT_EQ(db.undoHistory().undo(), Zcad::eOk);
    EXPECT_TRUE(db.undoHistory().canRedo());
    ASSERT_TRUE(inStep(db, [&] { addLine(db, 2); }));
    EXPECT_FALSE(db.undoHistory().canRedo());
    EXPECT_EQ(db.undoHistory().undoSteps(), 1u);
}

TEST(UndoHistory, NestedStepsAreOneAndRollBackLeavesTheDrawingAsItWas)
{
    ZcDbDatabase db;
    const ZcDbObjectId line = addLine(db, 1);
    // This outer step is open when inStep runs, so the step inside is nested: its changes wait for
    // the outer one, and its endStep returns false.
    db.undoHistory().beginStep();
    ASSERT_TRUE(inStep(db, [&] { setEndX(line, 7); }) == false);  // the inner end keeps nothing
    addLine(db, 2);
    EXPECT_TRUE(db.undoHistory().stepOpen());
    // Takes back both the nested edit and the line added after it. The step closes without
    // entering the history, and the line made before it stays.
    ASSERT_EQ(db.undoHistory().rollBackStep(), Zcad::eOk);

    EXPECT_FALSE(db.undoHistory().stepOpen());
    EXPECT_FALSE(db.undoHistory().canUndo());
    EXPECT_EQ(endX(line), 1);
    EXPECT_EQ(modelSpace(db), std::vector{line});
}

TEST(UndoHistory, NoUndoWhileAStepIsOpen)
{
    ZcDbDatabase db;
    ASSERT_TRUE(inStep(db, [&] { addLine(db, 1); }));
    db.undoHistory().beginStep();
    // Refused although a finished step is there to be undone. The step opened above is then ended,
    // and as it is empty, endStep returns false.
    EXPECT_EQ(db.undoHistory().undo(), Zcad::eWasOpenForWrite);
    EXPECT_FALSE(db.undoHistory().endStep());
}

TEST(UndoHistory, ListenersHearOfEachObjectAStepTouches)
{
    ZcDbDatabase db;
    const ZcDbObjectId line = addLine(db, 1);
    std::vector<ZcDbObjectId> heard;
    db.undoHistory().setChangeListener([&](ZcDbObjectId id) { heard.push_back(id); });
    ASSERT_TRUE(inStep(db, [&] { setEndX(line, 3); }));
    EXPECT_EQ(heard, std::vector{line});
    // Cleared so that the next check sees only the calls made by undo. An id reported twice would
    // make the list longer and fail the comparison.
    heard.clear();
    ASSERT_EQ(db.undoHistory().undo(), Zcad::eOk);
    EXPECT_EQ(heard, std::vector{line});
}

}  // namespace
