/*
 * Runs BasketCurveCommand against a scripted editor and checks both the dialogue and what lands in
 * model space. A test queues its answers first, in the order the command asks: radius, point on
 * the first edge, intersection, point on the second edge. The command then consumes them, and the
 * editor keeps the requests, the transcript and the drawing for the checks. A good corner yields a
 * single polyline, while a cancelled prompt or an impossible corner must leave the drawing empty.
 */
#include "marvo/curves/basket_curve_command.h"

#include <gtest/gtest.h>

#include "platform/db/layer_table.h"
#include "platform/db/polyline.h"
#include "tests/marvo/toolkit/scripted_editor.h"

namespace {

// A bulge is the tangent of a quarter of the arc's sweep, negative for a clockwise arc. The right
// angle leaves 90 degrees to turn: two outer arcs of 15 and a middle one of 60, so tan(3.75°) =
// 0.065543 and tan(15°) = 0.267949. The last vertex starts no segment in an open polyline, hence
// its 0.
struct Expected {
    double x, y, bulge;
};

// The worked example: R = 1, P1 = (10, 0), PX = (0, 0), P2 = (0, 10).
const Expected kWorkedExample[] = {
    {1.3270, 0, -0.065543},
    {0.8093, 0.0681, -0.267949},
    {0.1022, 0.7753, -0.065543},
    {0, 1.5517, 0},
};

TEST(BasketCurveCommand, DrawsTheWorkedExampleAsOneOpenPolyline)
{
    ScriptedEditor editor;
    // The answers must be queued before the command runs, because it reads them as it prompts.
    editor.Number(1).Point(10, 0).Point(0, 0).Point(0, 10);
    BasketCurveCommand();

    const std::vector<ZcDbObjectId> drawn = editor.ModelSpaceIds();
    // A fatal check, since the next line indexes the list.
    ASSERT_EQ(drawn.size(), 1u);
    ZcDbObjectPointer<ZcDbPolyline> polyline(drawn[0], ZcDb::kForRead);
    ASSERT_TRUE(polyline);
    EXPECT_FALSE(polyline->isClosed());
    ASSERT_EQ(polyline->numVerts(), 4u);
    for (unsigned int i = 0; i < 4; ++i) {
        const ZcDbPolyline::Vertex& vertex = polyline->vertices()[i];
        // The tolerances are half a unit of the last digit written in the table: four decimals for
        // points, six for bulges.
        EXPECT_NEAR(vertex.point.x, kWorkedExample[i].x, 0.00005) << i;
        EXPECT_NEAR(vertex.point.y, kWorkedExample[i].y, 0.00005) << i;
        EXPECT_NEAR(vertex.bulge, kWorkedExample[i].bulge, 0.0000005) << i;
        EXPECT_EQ(vertex.startWidth, -1.0);
        EXPECT_EQ(vertex.endWidth, -1.0);
    }
}

// The radius may be shown by two points, as the host's distance prompts allow.
TEST(BasketCurveCommand, TheRadiusCanBeShownByTwoPoints)
{
    ScriptedEditor editor;
    // The first two points lie 0.6 and 0.8 apart, so their distance is the radius 1 of the worked
    // example. The other three are its corner.
    editor.Point(5, 5).Point(5.6, 5.8).Point(10, 0).Point(0, 0).Point(0, 10);
    BasketCurveCommand();
    // One more request than with a typed radius, because the second point of the distance is asked
    // for separately.
    ASSERT_EQ(editor.requests.size(), 5u);
    EXPECT_EQ(editor.requests[1].prompt, "\nSecond point");
    // The rubber band of the second point starts at the first one.
    EXPECT_EQ(editor.requests[1].base, ZcGePoint3d(5, 5, 0));
    const std::vector<ZcDbObjectId> drawn = editor.ModelSpaceIds();
    ASSERT_EQ(drawn.size(), 1u);
    const ZcDbObjectPointer<ZcDbPolyline> polyline(drawn[0], ZcDb::kForRead);
    EXPECT_NEAR(polyline->vertices()[0].point.x, kWorkedExample[0].x, 0.00005);
}

// The curve takes the drawing's current layer, as every new entity the host makes.
TEST(BasketCurveCommand, TheCurveGoesOnTheCurrentLayer)
{
    ScriptedEditor editor;
    // The layer is added first, so that there is one to make current.
    AddLayerIfMissing(editor.database, "ROAD");
    ASSERT_EQ(editor.database.setClayer("ROAD"), Zcad::eOk);
    editor.Number(1).Point(10, 0).Point(0, 0).Point(0, 10);
    BasketCurveCommand();
    const std::vector<ZcDbObjectId> drawn = editor.ModelSpaceIds();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(ZcDbObjectPointer<ZcDbPolyline>(drawn[0], ZcDb::kForRead)->layer(), "ROAD");
}

TEST(BasketCurveCommand, AsksInTheOrderOfTheDialogueWithItsRubberBands)
{
    ScriptedEditor editor;
    editor.Number(1).Point(10, 0).Point(0, 0).Point(0, 10);
    BasketCurveCommand();
    // The radius and the first point have no base. After that each prompt stretches its band from
    // the point just given: the intersection from (10, 0), the second edge from (0, 0).
    ASSERT_EQ(editor.requests.size(), 4u);
    EXPECT_EQ(editor.requests[0].kind, InputKind::Distance);
    EXPECT_EQ(editor.requests[0].prompt, "\nWrite middle radius of basket curve");
    EXPECT_FALSE(editor.requests[0].base.has_value());
    EXPECT_EQ(editor.requests[1].prompt, "\nPick point on edge of first road");
    EXPECT_FALSE(editor.requests[1].base.has_value());
    EXPECT_EQ(editor.requests[2].prompt, "\nPick point on intersection of road edges");
    EXPECT_EQ(editor.requests[2].base, ZcGePoint3d(10, 0, 0));
    EXPECT_EQ(editor.requests[3].prompt, "\nPick point on edge of second road");
    EXPECT_EQ(editor.requests[3].base, ZcGePoint3d(0, 0, 0));
}

// Answers the first prompts of the worked example.
void AnswerFirst(ScriptedEditor& editor, int prompts)
{
    // The radius counts as the first prompt, so the loop below gives one point fewer than the
    // number asked for: 3 answers the radius, (10, 0) and (0, 0), and 0 answers nothing.
    if (prompts > 0)
        editor.Number(1);
    const ZcGePoint3d points[] = {{10, 0, 0}, {0, 0, 0}, {0, 10, 0}};
    for (int i = 0; i + 1 < prompts; ++i)
        editor.Point(points[i].x, points[i].y);
}

TEST(BasketCurveCommand, CancelOrEnterAtAnyPromptDrawsNothing)
{
    // The number is how many prompts get a proper answer before the one that is refused, from the
    // radius (0) to the last point (3).
    for (int prompt = 0; prompt < 4; ++prompt) {
        for (const bool enter : {false, true}) {
            // A fresh editor for each pass keeps requests and entities of an earlier pass out of
            // the counts.
            ScriptedEditor editor;
            AnswerFirst(editor, prompt);
            if (enter)
                editor.Enter();
            else
                editor.Cancel();
            BasketCurveCommand();
            // The refused prompt must be the last one: with 2 answers given, the third request
            // ends the command.
            EXPECT_EQ(editor.requests.size(), static_cast<std::size_t>(prompt + 1));
            EXPECT_TRUE(editor.ModelSpaceIds().empty()) << prompt << (enter ? " enter" : " esc");
        }
    }
}

TEST(BasketCurveCommand, ADegenerateCornerPrintsWhyAndDrawsNothing)
{
    struct Case {
        double radius;
        ZcGePoint3d p1, px, p2;
        const char* message;
    };
    // A flat corner is told from a parallel one: (-10, 1) turns by only about 5.7 degrees, less
    // than the 30 that the two outer arcs need, while (6.5, -4.75) lies exactly on the first edge,
    // three quarters of the way from (8, 2) to (6, -7).
    const Case cases[] = {
        {0, {10, 0, 0}, {0, 0, 0}, {0, 10, 0}, "\nThe middle radius must be greater than zero."},
        {-1, {10, 0, 0}, {0, 0, 0}, {0, 10, 0}, "\nThe middle radius must be greater than zero."},
        {1, {0, 0, 0}, {0, 0, 0}, {0, 10, 0},
         "\nA point on a road edge coincides with the intersection point."},
        {1, {10, 0, 0}, {0, 0, 0}, {0, 0, 0},
         "\nA point on a road edge coincides with the intersection point."},
        {1, {10, 0, 0}, {0, 0, 0}, {20, 0, 0}, "\nThe two road edges are parallel."},
        {1, {10, 0, 0}, {0, 0, 0}, {-10, 0, 0}, "\nThe two road edges are parallel."},
        {1, {10, 0, 0}, {0, 0, 0}, {-10, 1, 0}, "\nThe corner is too flat for the two 15° arcs."},
        // The second edge's point on the first edge: parallel at every radius.
        {2000, {6, -7, 0}, {8, 2, 0}, {6, -7, 0}, "\nThe two road edges are parallel."},
        {100, {6, -7, 0}, {8, 2, 0}, {6, -7, 0}, "\nThe two road edges are parallel."},
        {2, {6, -7, 0}, {8, 2, 0}, {6, -7, 0}, "\nThe two road edges are parallel."},
        {2000, {6, -7, 0}, {8, 2, 0}, {6.5, -4.75, 0}, "\nThe two road edges are parallel."},
        // A curve whose vertices no drawing can hold.
        {1e12, {10, 0, 0}, {0, 0, 0}, {0, 10, 0},
         "\nThe radius or the points are too large to compute the curve."},
    };
    for (const Case& c : cases) {
        ScriptedEditor editor;
        editor.Number(c.radius).Point(c.p1.x, c.p1.y).Point(c.px.x, c.px.y).Point(c.p2.x, c.p2.y);
        BasketCurveCommand();
        // The message is searched for rather than compared, so other text in the transcript does
        // not matter.
        EXPECT_NE(editor.transcript.Text().find(c.message), std::string::npos)
            << c.message << " in " << editor.transcript.Text();
        EXPECT_TRUE(editor.ModelSpaceIds().empty()) << c.message;
    }
}

}  // namespace
