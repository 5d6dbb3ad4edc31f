/*
 * Checks that planar curves whose normal is not straight up answer in world coordinates. Three
 * builders make an arc, a circle and a polyline facing down, and a table holds where plan must
 * show them. The first test puts the path queries and a distance round trip to all three, the
 * second intersects and moves the arc, and the third stands a circle upright, where path queries
 * are refused but extents still come back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"

namespace {

constexpr double kPi = std::numbers::pi;
const ZcGeVector3d kDown(0, 0, -1);

void ExpectPoint(const ZcGePoint3d& actual, const ZcGePoint3d& expected)
{
    EXPECT_TRUE(actual.isEqualTo(expected, 1e-9))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

std::unique_ptr<ZcDbCurve> MirroredArc()
{
    // Centre and angles are read in the arc's own plane, where facing down flips x: the start at
    // own (15, 0) shows at (-15, 0) and the end at own (10, 5) at (-10, 5).
    auto arc = std::make_unique<ZcDbArc>(ZcGePoint3d(10, 0, 0), 5.0, 0.0, kPi / 2);
    arc->setNormal(kDown);
    return arc;
}

std::unique_ptr<ZcDbCurve> MirroredCircle()
{
    return std::make_unique<ZcDbCircle>(ZcGePoint3d(10, 0, 0), kDown, 5.0);
}

// A straight segment and a counter-clockwise half circle in its own plane, at elevation 2.
std::unique_ptr<ZcDbCurve> MirroredPolyline()
{
    auto pline = std::make_unique<ZcDbPolyline>();
    pline->addVertexAt(0, {0, 0});
    // The bulge belongs to the segment that starts at its vertex. A bulge of 1 is a half circle,
    // here round own (10, 5) with radius 5, so it reaches own x = 15 and shows at x = -15.
    pline->addVertexAt(1, {10, 0}, 1.0);
    pline->addVertexAt(2, {10, 10});
    pline->setElevation(2.0);
    pline->setNormal(kDown);
    return pline;
}

// Entities whose normal is (0, 0, -1) show mirrored in plan: x and heights change sign.
TEST(EntityPlane, MirroredCurvesAnswerWhereThePlanShowsThem)
{
    struct Case {
        const char* name;
        std::unique_ptr<ZcDbCurve> curve;
        ZcGePoint3d start, end;
        ZcGePoint3d probe, closest;
        ZcGePoint3d extentsMin, extentsMax;
    };
    Case cases[] = {
        {"arc", MirroredArc(), {-15, 0, 0}, {-10, 5, 0}, {-20, 0, 0}, {-15, 0, 0},
         {-15, 0, 0}, {-10, 5, 0}},
        {"circle", MirroredCircle(), {-15, 0, 0}, {-15, 0, 0}, {-10, 9, 0}, {-10, 5, 0},
         {-15, -5, 0}, {-5, 5, 0}},
        {"polyline", MirroredPolyline(), {0, 0, -2}, {-10, 10, -2}, {-16, 5, 0}, {-15, 5, -2},
         {-15, 0, -2}, {0, 10, -2}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZcGePoint3d start, end, closest;
        ASSERT_EQ(c.curve->getStartPoint(start), Zcad::eOk);
        ASSERT_EQ(c.curve->getEndPoint(end), Zcad::eOk);
        ASSERT_EQ(c.curve->getClosestPointTo(c.probe, closest), Zcad::eOk);
        ExpectPoint(start, c.start);
        ExpectPoint(end, c.end);
        ExpectPoint(closest, c.closest);
        // Going from point to distance and back must land on the same point, so both queries have
        // to measure length alike.
        double dist = -1.0;
        ASSERT_EQ(c.curve->getDistAtPoint(closest, dist), Zcad::eOk);
        ZcGePoint3d back;
        ASSERT_EQ(c.curve->getPointAtDist(dist, back), Zcad::eOk);
        ExpectPoint(back, c.closest);
        ZcDbExtents extents;
        ASSERT_EQ(c.curve->getGeomExtents(extents), Zcad::eOk);
        ExpectPoint(extents.minPoint(), c.extentsMin);
        ExpectPoint(extents.maxPoint(), c.extentsMax);
    }
}

TEST(EntityPlane, MirroredCurvesMeetOthersInPlanAndMoveInPlan)
{
    const ZcDbLine across(ZcGePoint3d(-20, 2, 0), ZcGePoint3d(0, 2, 0));
    auto arc = MirroredArc();
    std::vector<ZcGePoint3d> points;
    ASSERT_EQ(arc->intersectWith(&across, points), Zcad::eOk);
    ASSERT_EQ(points.size(), 1u);
    // The line y = 2 cuts the full circle at x = -10 ± sqrt(21), but the quarter arc covers just
    // the left crossing, near -14.58.
    ExpectPoint(points[0], {-10 - std::sqrt(21.0), 2, 0});

    // The move is given in world axes: x must grow by 1 although the arc's own x axis points the
    // other way.
    ASSERT_EQ(arc->transformBy(ZcGeMatrix3d::translation({1, 3, 0})), Zcad::eOk);
    ZcGePoint3d start, end;
    arc->getStartPoint(start);
    arc->getEndPoint(end);
    ExpectPoint(start, {-14, 3, 0});
    ExpectPoint(end, {-9, 8, 0});
}

// A curve in a tilted plane shows as an ellipse in plan: no path query answers for it, but its
// extents still hold it.
TEST(EntityPlane, TiltedCurvesAnswerNoPathQueriesButHaveExtents)
{
    ZcDbCircle circle(ZcGePoint3d(0, 0, 0), ZcGeVector3d(1, 0, 0), 5.0);
    ZcGePoint3d point;
    EXPECT_EQ(circle.getStartPoint(point), Zcad::eNotApplicable);
    EXPECT_EQ(circle.getClosestPointTo({0, 0, 0}, point), Zcad::eNotApplicable);
    ZcDbExtents extents;
    ASSERT_EQ(circle.getGeomExtents(extents), Zcad::eOk);
    EXPECT_NEAR(extents.minPoint().x, 0.0, 1e-9);
    EXPECT_NEAR(extents.maxPoint().x, 0.0, 1e-9);
    // The circle is edge-on to plan, flat in x and reaching from -5 to 5 in y and z. The
    // inequalities accept a looser box on these sides but not one that cuts the circle.
    EXPECT_LE(extents.minPoint().y, -5.0 + 1e-9);
    EXPECT_GE(extents.maxPoint().z, 5.0 - 1e-9);
}

}  // namespace
