/*
 * Runs zcedSSGet with its modes, filters and scripted answers against three fixed entities and
 * compares the ids it selects. Select makes the call inside the TEST command, copies the set's
 * members out, frees the set and keeps the transcript for tests that check messages. The expected
 * lists follow the order in which SetUp adds the entities, so changing that order breaks them.
 */
#include "platform/db/layer_table.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/selection.h"
#include "tests/platform/ed/editor_fixture.h"

namespace {

// Lets a unique_ptr own a whole chain: zcutRelRb releases every node and its strings, where the
// default delete would take the first node alone.
struct ChainDeleter {
    void operator()(resbuf* chain) const { zcutRelRb(chain); }
};
using Chain = std::unique_ptr<resbuf, ChainDeleter>;

std::vector<ZcDbObjectId> Members(const ads_name ss)
{
    // Stays 0 if the length cannot be read, which gives an empty list.
    long length = 0;
    zcedSSLength(ss, &length);
    std::vector<ZcDbObjectId> ids;
    for (long i = 0; i < length; ++i) {
        ads_name name;
        zcedSSName(ss, i, name);
        ZcDbObjectId id;
        // Names are turned into ids so that the result can be compared with what Add returned.
        zcdbGetObjectId(id, name);
        ids.push_back(id);
    }
    return ids;
}

class SelectionTest : public EditorTest {
protected:
    void SetUp() override
    {
        // The base registers the TEST command that Select later runs.
        EditorTest::SetUp();
        line = AddLine({0, 0, 0}, {10, 0, 0}, "Edges");
        mark = AddMark({2, 2, 0});
        circle = AddCircle({20, 0, 0}, 1);
    }

    // Needs the layer Edges, which exists once SetUp has put the line on it. A failed ASSERT
    // leaves only this function, not the test that called it.
    void LockEdges()
    {
        const ZcDbObjectPointer<ZcDbLayerTable> layers(db.layerTableId(), ZcDb::kForRead);
        ZcDbObjectId edges;
        ASSERT_EQ(layers->getAt("Edges", edges), Zcad::eOk);
        ZcDbObjectPointer<ZcDbLayerTableRecord> layer(edges, ZcDb::kForWrite);
        ASSERT_EQ(layer->setIsLocked(true), Zcad::eOk);
    }

    // Runs zcedSSGet inside a command with the script's answers; the selected ids.
    std::vector<ZcDbObjectId> Select(const char* mode, const double* pt1, const double* pt2, const resbuf* filter,
                                     const std::string& answers = "")
    {
        std::vector<ZcDbObjectId> ids;
        Body() = [&] {
            ads_name ss;
            // Any other status leaves the list empty, so a cancelled selection and one that found
            // nothing look alike to the tests.
            if (zcedSSGet(mode, pt1, pt2, filter, ss) != RTNORM)
                return;
            ids = Members(ss);
            EXPECT_EQ(zcedSSFree(ss), RTNORM);
        };
        // Mode "X" and the window modes ask nothing and need no answers; with a null mode the
        // answers must end with enter or esc.
        const ScriptRun run = Run("TEST\n" + answers);
        EXPECT_TRUE(run.completed()) << run.error;
        transcript = run.transcript;
        return ids;
    }

    ZcDbObjectId line, mark, circle;
    std::string transcript;  // of the last Select
};

TEST_F(SelectionTest, InsertFilterNeverReturnsLines)
{
    // A plain 0 ends zcutBuildList's arguments, so the entity type is given as RTDXF0.
    const Chain filter(zcutBuildList(RTDXF0, "INSERT", 0));
    EXPECT_EQ(Select("X", nullptr, nullptr, filter.get()), std::vector<ZcDbObjectId>{mark});
    // The box reaches all three entities, so it is the filter alone that leaves out the line and
    // the circle.
    EXPECT_EQ(Select(nullptr, nullptr, nullptr, filter.get(), "select crossing -1,-1 30,5\nenter\n"),
              std::vector<ZcDbObjectId>{mark});
}

TEST_F(SelectionTest, OrGroupsAndBlockNames)
{
    const Chain lineOrCircle(zcutBuildList(-4, "<or", RTDXF0, "LINE", RTDXF0, "CIRCLE", -4, "or>", 0));
    EXPECT_EQ(Select("X", nullptr, nullptr, lineOrCircle.get()), (std::vector<ZcDbObjectId>{line, circle}));
    // Takes a reference whose block name matches MA*, or anything on the layer, which "edges"
    // finds despite its case. The line comes first in the result although its branch comes second.
    const Chain markOrEdges(zcutBuildList(-4, "<or", -4, "<and", RTDXF0, "INSERT", 2, "MA*", -4, "and>", 8, "edges",
                                          -4, "or>", 0));
    EXPECT_EQ(Select("X", nullptr, nullptr, markOrEdges.get()), (std::vector<ZcDbObjectId>{line, mark}));
}

TEST_F(SelectionTest, WindowTakesWhatIsInsideCrossingAlsoWhatItTouches)
{
    const double lo[] = {-1, -1, 0}, hi[] = {5, 5, 0};
    // The reference covers (2, 2) to (3, 3) and lies inside the window; the line runs on to x = 10
    // and only crosses it.
    EXPECT_EQ(Select("W", lo, hi, nullptr), std::vector<ZcDbObjectId>{mark});
    EXPECT_EQ(Select("C", lo, hi, nullptr), (std::vector<ZcDbObjectId>{line, mark}));
    // The line's box overlaps this window but the line passes it by.
    const double above[] = {4, 0.5, 0}, right[] = {12, 3, 0};
    EXPECT_TRUE(Select("C", above, right, nullptr).empty());
}

TEST_F(SelectionTest, LastAndPointsAndEmpty)
{
    EXPECT_EQ(Select("L", nullptr, nullptr, nullptr), std::vector<ZcDbObjectId>{circle});
    // One answer may carry several points: 5,0.1 is 0.1 from the line, and 21,0 lies on the circle
    // of radius 1 about 20,0.
    EXPECT_EQ(Select(nullptr, nullptr, nullptr, nullptr, "select points 5,0.1 21,0\nenter\n"),
              (std::vector<ZcDbObjectId>{line, circle}));
    EXPECT_TRUE(Select(nullptr, nullptr, nullptr, nullptr, "select window 50,50 60,60\nenter\n").empty());
}

// Picks and windows add to the selection until Enter, each entity once; Esc selects nothing.
TEST_F(SelectionTest, AnswersGatherUntilEnter)
{
    EXPECT_EQ(Select(nullptr, nullptr, nullptr, nullptr,
                     "select points 5,0.1\nselect window -1,-1 5,5\nselect points 5,0.1\nenter\n"),
              (std::vector<ZcDbObjectId>{line, mark}));
    // The total appears from the second answer on. Picking the line again still reports 1 found
    // but leaves the total at 2.
    EXPECT_NE(transcript.find("Select objects: select points 5,0.1\n1 found\n"
                              "Select objects: select window -1,-1 5,5\n1 found, 2 total\n"
                              "Select objects: select points 5,0.1\n1 found, 2 total\nSelect objects: \n"),
              std::string::npos)
        << transcript;
    EXPECT_TRUE(Select(nullptr, nullptr, nullptr, nullptr, "select all\nesc\n").empty());
}

// Whoever asks the user to select means to edit: a locked layer's entities are left out and
// counted, whereas a selection the program makes itself takes them.
TEST_F(SelectionTest, LockedLayersAreLeftOutOfWhatTheUserSelects)
{
    LockEdges();
    EXPECT_EQ(Select(nullptr, nullptr, nullptr, nullptr, "select all\nenter\n"),
              (std::vector<ZcDbObjectId>{mark, circle}));
    // The line is the one held back, so three entities hit are reported as 2 found and 1 locked.
    EXPECT_NE(transcript.find("2 found\n1 on a locked layer, not selected\n"), std::string::npos) << transcript;
    EXPECT_TRUE(Select(nullptr, nullptr, nullptr, nullptr, "select points 5,0\nenter\n").empty());
    EXPECT_EQ(Select("X", nullptr, nullptr, nullptr), (std::vector<ZcDbObjectId>{line, mark, circle}));
}

}  // namespace
