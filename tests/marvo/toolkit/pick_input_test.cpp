/*
 * Runs the picking helpers against a scripted user: paths drawn point by point, single entities
 * and selection sets. Each test queues its answers on a ScriptedEditor before calling the helper,
 * then checks the result, the prompts recorded and what model space holds. Entities to be picked
 * are added and closed beforehand, since one left open can block the helper from opening it. When
 * the queue is empty the editor answers with a cancel, which some tests rely on.
 */
#include "marvo/toolkit/pick_input.h"

#include <gtest/gtest.h>

#include "marvo/toolkit/model_space.h"
#include "platform/db/block_reference.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "tests/marvo/toolkit/scripted_editor.h"

namespace {

// Appends a new entity to model space and closes it.
template <class Entity>
ZcDbObjectId Add(std::unique_ptr<Entity> entity)
{
    // The pointer is released only after the append, when the drawing owns the entity. Closing it
    // lets the helpers under test open it by id.
    EXPECT_TRUE(AppendToModelSpace(entity.get()));
    Entity* appended = entity.release();
    appended->close();
    return appended->objectId();
}

ZcDbObjectId AddLine(ZcGePoint3d start, ZcGePoint3d end)
{
    return Add(std::make_unique<ZcDbLine>(start, end));
}

TEST(PickPolyline, DrawsAVertexForEveryPickUntilEnter)
{
    ScriptedEditor editor;
    // Three picks make three vertices. Enter ends the path without adding one.
    editor.Point(0, 0).Point(10, 0).Point(10, 5).Enter();
    const PickedPath<ZcDbPolyline> picked = PickPolyline();
    EXPECT_EQ(picked.firstPointOnly, nullptr);
    EXPECT_EQ(editor.ModelSpaceIds(), std::vector<ZcDbObjectId>{picked.id});
    ZcDbObjectPointer<ZcDbPolyline> polyline(picked.id, ZcDb::kForRead);
    ASSERT_TRUE(polyline);
    EXPECT_EQ(polyline->numVerts(), 3u);
    ZcGePoint3d end;
    polyline->getEndPoint(end);
    EXPECT_EQ(end, ZcGePoint3d(10, 5, 0));
    EXPECT_EQ(editor.requests[0].prompt, "Pick first point for desription line");
    EXPECT_EQ(editor.requests[1].prompt, "\nPick next point");
    // The third request is for the third point, and its rubber band starts at the second pick.
    EXPECT_EQ(editor.requests[2].base, ZcGePoint3d(10, 0, 0));
}

TEST(PickPolyline, KeepsOnlyTheFirstPointOutOfTheDrawingWhenNoSecondIsGiven)
{
    ScriptedEditor editor;
    // The cancel comes after one point, too few for a line. The polyline is then handed back in
    // firstPointOnly, with a null id and nothing in model space.
    editor.Point(1, 2).Cancel();
    const PickedPath<ZcDbPolyline> picked = PickPolyline();
    ASSERT_NE(picked.firstPointOnly, nullptr);
    EXPECT_EQ(picked.firstPointOnly->numVerts(), 1u);
    EXPECT_TRUE(picked.id.isNull());
    EXPECT_TRUE(editor.ModelSpaceIds().empty());
}

TEST(PickPolyline, GivesNothingWhenTheFirstPointIsCancelled)
{
    // No answers are queued, so the very first request is cancelled.
    ScriptedEditor editor;
    const PickedPath<ZcDbPolyline> picked = PickPolyline();
    EXPECT_EQ(picked.firstPointOnly, nullptr);
    EXPECT_TRUE(picked.id.isNull());
}

TEST(PickLeader, StartsAtTheFirstPointAndGrowsWithEachPick)
{
    ScriptedEditor editor;
    editor.Point(5, 5).Point(8, 5).Enter();
    // The point passed in becomes the first vertex, so two picks give a leader of three.
    const PickedPath<ZcDbLeader> picked = PickLeader({0, 0, 0});
    ZcDbObjectPointer<ZcDbLeader> leader(picked.id, ZcDb::kForRead);
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->vertices(),
              (std::vector<ZcGePoint3d>{{0, 0, 0}, {5, 5, 0}, {8, 5, 0}}));
}

TEST(PickEntity, OpensThePickedEntity)
{
    ScriptedEditor editor;
    const ZcDbObjectId line = AddLine({0, 0, 0}, {10, 0, 0});
    editor.Point(5, 0);
    ZcDbEntity* entity = nullptr;
    ZcGePoint3d pick;
    ASSERT_TRUE(PickEntity(entity, pick, ZcDb::kForRead));
    EXPECT_EQ(entity->objectId(), line);
    EXPECT_EQ(pick, ZcGePoint3d(5, 0, 0));
    // PickEntity hands the entity over open, so the caller has to close it.
    entity->close();
    EXPECT_EQ(editor.requests[0].prompt, "\nSelect object");
}

TEST(PickEntity, SaysWhatWentWrong)
{
    ScriptedEditor editor;
    const ZcDbObjectId line = AddLine({0, 0, 0}, {10, 0, 0});
    // The first pick is far from the line and finds nothing. The second hits it, but by then the
    // line is held open.
    editor.Point(50, 50).Point(5, 0);
    ZcDbEntity* entity = nullptr;
    ZcGePoint3d pick;
    EXPECT_FALSE(PickEntity(entity, pick, ZcDb::kForRead));
    EXPECT_NE(editor.transcript.Text().find("\nError selecting the entity!"), std::string::npos);

    // This reader stays open during the next call, so opening the same line for writing fails and
    // the second message appears.
    ZcDbObjectPointer<ZcDbLine> alreadyOpen(line, ZcDb::kForRead);
    EXPECT_FALSE(PickEntity(entity, pick, ZcDb::kForWrite));
    EXPECT_NE(editor.transcript.Text().find("\nError opening the entity!"), std::string::npos);
}

// Adds an empty block definition and closes it, so that an insert can refer to its id. The block
// table is open for writing until the function returns.
ZcDbObjectId AddBlock(const ZcDbDatabase& database, const char* name)
{
    ZcDbObjectPointer<ZcDbBlockTable> table(database.blockTableId(), ZcDb::kForWrite);
    auto block = std::make_unique<ZcDbBlockTableRecord>();
    block->setName(name);
    ZcDbObjectId id;
    EXPECT_EQ(table->add(id, block.get()), Zcad::eOk);
    block.release()->close();
    return id;
}

// Gives each test a drawing with one line, one polyline and one insert, added in that order.
class SelectObjectsTest : public testing::Test {
protected:
    SelectObjectsTest()
    {
        line = AddLine({0, 0, 0}, {10, 10, 0});
        polyline = PolylineFromPoints({{0, 5}, {10, 5}});
        insert = Add(std::make_unique<ZcDbBlockReference>(ZcGePoint3d(5, 5, 0),
                                                          AddBlock(editor.database, "B")));
    }

    // The editor is a member, so it is built before the constructor's body runs and the entities
    // there have a working drawing to go into.
    ScriptedEditor editor;
    ZcDbObjectId line, polyline, insert;
};

TEST_F(SelectObjectsTest, TypeFilterKeepsOnlyThatType)
{
    // The user selects everything and Enter ends the selection. The type filter then drops the
    // line and the polyline.
    editor.Selection({.mode = SelectionAnswer::Mode::All, .points = {}}).Enter();
    std::vector<ZcDbObjectId> ids;
    EXPECT_EQ(SelectObjects("", std::nullopt, "INSERT", ids), RTNORM);
    EXPECT_EQ(ids, std::vector<ZcDbObjectId>{insert});
}

TEST_F(SelectObjectsTest, WindowModeWithPointsNeedsNoAnswer)
{
    std::vector<ZcDbObjectId> ids;
    const std::array<ZcGePoint3d, 2> window{ZcGePoint3d(-1, -1, 0), ZcGePoint3d(11, 11, 0)};
    EXPECT_EQ(SelectObjects("W", window, "", ids), RTNORM);
    // The insertion point (5, 5) is inside the window too, but the block has no entities and the
    // insert is not expected in the result.
    EXPECT_EQ(ids, (std::vector<ZcDbObjectId>{line, polyline}));
    EXPECT_TRUE(editor.requests.empty());
}

TEST_F(SelectObjectsTest, NothingSelectedLeavesTheListAlone)
{
    std::vector<ZcDbObjectId> ids;
    // The window lies far from all three entities, so the call must report something other than
    // RTNORM.
    const std::array<ZcGePoint3d, 2> window{ZcGePoint3d(100, 100, 0), ZcGePoint3d(110, 110, 0)};
    EXPECT_NE(SelectObjects("W", window, "INSERT", ids), RTNORM);
    EXPECT_TRUE(ids.empty());
}

}  // namespace
