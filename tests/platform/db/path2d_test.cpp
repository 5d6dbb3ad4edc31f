/*
 * Checks the geometry of two-dimensional paths made of straight segments and arcs: length, area,
 * points by distance, closest points, intersections and extents. Small builders supply shared
 * shapes, above all a square and a road bend, whose expected values can be worked out by hand.
 * Distances run along the path from its first vertex, and the same measure links the point queries
 * with each other. Queries that have no answer return an empty result, which the tests check as
 * well.
 */
#include "platform/db/path2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/db/path_offset.h"

namespace {

constexpr double kPi = std::numbers::pi;
// A bulge is the tangent of a quarter of the swept angle, positive when the arc runs
// counter-clockwise. A quarter circle sweeps 90 degrees, hence tan(22.5°), and a half circle has
// bulge 1.
const double kQuarterBulge = std::tan(kPi / 8.0);

Path2d Open(std::vector<PathVertex> vertices) { return {std::move(vertices), false}; }
Path2d Closed(std::vector<PathVertex> vertices) { return {std::move(vertices), true}; }

// A 10 x 10 square run counter-clockwise.
Path2d Square() { return Closed({{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}}); }

// A straight stretch followed by a tangent quarter circle of radius 10 turning left.
Path2d RoadBend() { return Open({{{0, 0}}, {{10, 0}, kQuarterBulge}, {{20, 10}}}); }

void ExpectPoint(const ZcGePoint2d& actual, const ZcGePoint2d& expected, double tol = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}

TEST(Path2d, Length)
{
    EXPECT_DOUBLE_EQ(PathLength(Open({{{0, 0}}, {{3, 4}}})), 5.0);
    EXPECT_DOUBLE_EQ(PathLength(Open({{{0, 0}, 1.0}, {{2, 0}}})), kPi);
    EXPECT_DOUBLE_EQ(PathLength(Square()), 40.0);
    // The bend is a quarter of a circle of radius 10, 5 pi long, after 10 of straight road.
    EXPECT_DOUBLE_EQ(PathLength(RoadBend()), 10.0 + 5.0 * kPi);
    // A repeated vertex makes a segment without length or direction, which has to add nothing.
    EXPECT_DOUBLE_EQ(PathLength(Open({{{1, 1}}, {{1, 1}}, {{1, 2}}})), 1.0);
    EXPECT_DOUBLE_EQ(PathLength(Open({{{1, 1}}})), 0.0);
}

TEST(Path2d, AreaCountsArcsExactlyAndClosesAnOpenPath)
{
    // Counter-clockwise area is positive. For the road bend the triangle (0, 0), (10, 0), (20, 10)
    // gives 50, and the sliver between arc and chord adds 25 pi - 50, a quarter disc less its
    // triangle. On the counter-clockwise square a bulge of 1 swings outwards and adds a half disc
    // of radius 5, 12.5 pi.
    const struct {
        const char* name;
        Path2d path;
        double area;
    } kCases[] = {
        {"square counter-clockwise", Square(), 100.0},
        {"square clockwise", Closed({{{0, 0}}, {{0, 10}}, {{10, 10}}, {{10, 0}}}), -100.0},
        {"open square closed straight", Open({{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}}), 100.0},
        {"circle of two half circles", Closed({{{1, 0}, 1.0}, {{-1, 0}, 1.0}}), kPi},
        {"half circle closed by its chord", Open({{{2, 0}, 1.0}, {{-2, 0}}}), 2 * kPi},
        {"square with a bulge outwards", Closed({{{0, 0}, 1.0}, {{10, 0}}, {{10, 10}}, {{0, 10}}}), 100.0 + 12.5 * kPi},
        {"square with a bulge inwards", Closed({{{0, 0}, -1.0}, {{10, 0}}, {{10, 10}}, {{0, 10}}}), 100.0 - 12.5 * kPi},
        {"road bend closed straight", RoadBend(), 100.0 / 2 + 25.0 * kPi - 50.0},
        {"one point", Open({{{1, 1}}}), 0.0},
    };
    for (const auto& c : kCases)
        EXPECT_NEAR(PathArea(c.path), c.area, 1e-9) << c.name;
}

TEST(Path2d, PointAtDistance)
{
    struct Case {
        double distance;
        ZcGePoint2d expected;
    };
    // The arc turns round (10, 10), so 2.5 pi past the straight is 45 degrees into the bend.
    const Case cases[] = {
        {0.0, {0, 0}},
        {10.0, {10, 0}},
        {10.0 + 2.5 * kPi, {10 + 10 * std::sin(kPi / 4), 10 - 10 * std::cos(kPi / 4)}},
        {10.0 + 5.0 * kPi, {20, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const auto p = PathPointAtDistance(RoadBend(), c.distance);
        ASSERT_TRUE(p);
        ExpectPoint(*p, c.expected);
    }
    EXPECT_FALSE(PathPointAtDistance(RoadBend(), -0.01));
    EXPECT_FALSE(PathPointAtDistance(RoadBend(), 10.0 + 5.0 * kPi + 0.01));
    // The closing side counts as part of a closed path: 35 lies halfway down from (0, 10) to (0,
    // 0), and the full length of 40 is back at the start.
    ExpectPoint(*PathPointAtDistance(Square(), 35.0), {0, 5});
    ExpectPoint(*PathPointAtDistance(Square(), 40.0), {0, 0});
}

TEST(Path2d, ClosestPointAndDistance)
{
    struct Case {
        ZcGePoint2d given;
        bool extend;
        ZcGePoint2d expected;
        double distance;
    };
    const double diag = 10 * std::sqrt(0.5);
    // Extending carries the end segments on in their own shape. The first line runs back to (-4,
    // 0), giving the negative distance -4. The last arc follows its circle round to 45 degrees
    // above the centre, 135 degrees from its start, so 7.5 pi after the straight. Without
    // extending, the nearest end point is the answer.
    const Case cases[] = {
        {{5, 3}, false, {5, 0}, 5.0},
        {{-4, 1}, false, {0, 0}, 0.0},
        {{-4, 1}, true, {-4, 0}, -4.0},
        {{10, 5}, false, {10, 0}, 10.0},
        {{30, -10}, false, {10 + diag, 10 - diag}, 10.0 + 2.5 * kPi},
        {{30, 30}, false, {20, 10}, 10.0 + 5.0 * kPi},
        {{30, 30}, true, {10 + diag, 10 + diag}, 10.0 + 7.5 * kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.given.x << "," << c.given.y << " " << c.extend);
        const auto found = PathClosestPoint(RoadBend(), c.given, c.extend);
        ASSERT_TRUE(found);
        ExpectPoint(found->point, c.expected);
        EXPECT_NEAR(found->distance, c.distance, 1e-9);
    }
    EXPECT_NEAR(*PathDistanceAtPoint(RoadBend(), {10 + diag, 10 - diag}), 10.0 + 2.5 * kPi, 1e-9);
    // A point 0.1 beside the path is not on it, so there is no distance to give.
    EXPECT_FALSE(PathDistanceAtPoint(RoadBend(), {5, 0.1}));
    EXPECT_FALSE(PathClosestPoint(Open({}), {0, 0}));
}

TEST(Path2d, ClosestPointOnGridCoordinates)
{
    // A road edge in national grid coordinates: precision must survive seven-digit values.
    const double x0 = 5'560'123.25, y0 = 6'470'456.75;
    // At this size neighbouring double values lie about 1e-9 apart, so the tolerance is 1e-7 here
    // instead of the 1e-9 used elsewhere.
    const Path2d road = Open({{{x0, y0}}, {{x0 + 50, y0}, -kQuarterBulge}, {{x0 + 100, y0 - 50}}});
    const auto found = PathClosestPoint(road, {x0 + 85.0, y0 - 10.0});
    ASSERT_TRUE(found);
    const ZcGePoint2d centre{x0 + 50, y0 - 50};
    EXPECT_NEAR(found->point.distanceTo(centre), 50.0, 1e-7);
    const auto back = PathDistanceAtPoint(road, found->point);
    ASSERT_TRUE(back);
    EXPECT_NEAR(*back, found->distance, 1e-7);
    // From the arc's centre the given point lies 35 across and 40 up. The arc starts straight
    // above the centre and runs clockwise, so the angle covered is atan2(35, 40).
    EXPECT_NEAR(*back, 50.0 + 50.0 * std::atan2(35.0, 40.0), 1e-7);
}

TEST(Path2d, SegmentIntersections)
{
    struct Case {
        const char* name;
        PathSegment a, b;
        std::vector<ZcGePoint2d> expected;
    };
    const double s = std::sqrt(0.75);
    // The half circle from (-1, 0) to (1, 0) with bulge 1 hangs below its chord. The line y = -0.5
    // meets it at x = ±sqrt(0.75), while y = 0.5 meets just the missing half of the circle. The
    // two arcs' circles cross at (0.5, ±s), but both arcs cover only the lower point.
    const Case cases[] = {
        {"crossing lines", {{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, {{5, 5}}},
        {"lines apart", {{0, 0}, {1, 1}}, {{0, 10}, {10, 0}}, {}},
        {"parallel lines", {{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, {}},
        {"touching at an end", {{0, 0}, {5, 0}}, {{5, 0}, {5, 5}}, {{5, 0}}},
        {"line through half circle", {{-2, -0.5}, {2, -0.5}}, {{-1, 0}, {1, 0}, 1.0},
         {{-s, -0.5}, {s, -0.5}}},
        {"line misses the arc's sweep", {{-2, 0.5}, {2, 0.5}}, {{-1, 0}, {1, 0}, 1.0}, {}},
        {"line tangent to arc", {{-2, -1}, {2, -1}}, {{-1, 0}, {1, 0}, 1.0}, {{0, -1}}},
        {"two arcs", {{-1, 0}, {1, 0}, 1.0}, {{0, 0}, {2, 0}, 1.0}, {{0.5, -s}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto points = IntersectSegments(c.a, c.b);
        // Stopping on a wrong count keeps the loop inside both lists. Points are compared in
        // order, so the left crossing of the half circle has to come first.
        ASSERT_EQ(points.size(), c.expected.size());
        for (size_t i = 0; i < points.size(); ++i) ExpectPoint(points[i], c.expected[i]);
    }
}

TEST(Path2d, IntersectionAtSharedVertexIsReportedOnce)
{
    // Both segments of the vee end on the floor at (5, 0), so testing them one by one finds the
    // same point twice.
    const Path2d vee = Open({{{0, 10}}, {{5, 0}}, {{10, 10}}});
    const Path2d floor = Open({{{0, 0}}, {{10, 0}}});
    const auto points = IntersectPaths(vee, floor);
    ASSERT_EQ(points.size(), 1u);
    ExpectPoint(points[0], {5, 0});
}

TEST(Path2d, ExtentsIncludeArcExtremes)
{
    struct Case {
        const char* name;
        Path2d path;
        ZcGePoint3d min, max;
    };
    const double h = std::sqrt(0.75);
    // An arc can reach beyond its end points, as the half circle does at y = -1. The sixth of a
    // circle, sweeping 60 degrees from (1, 0), passes no extreme in between, so its end points
    // alone set the box. The z of 3 is the elevation passed in.
    const Case cases[] = {
        {"half circle below its chord", Open({{{0, 0}, 1.0}, {{2, 0}}}), {0, -1, 3}, {2, 0, 3}},
        {"half circle above its chord", Open({{{0, 0}, -1.0}, {{2, 0}}}), {0, 0, 3}, {2, 1, 3}},
        {"circle as two halves", Closed({{{1, 0}, 1.0}, {{-1, 0}, 1.0}}), {-1, -1, 3}, {1, 1, 3}},
        {"a sixth of a circle within one quadrant", Open({{{1, 0}, std::tan(kPi / 12)}, {{0.5, h}}}),
         {0.5, 0, 3}, {1, h, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ZcDbExtents ext = PathExtents(c.path, 3.0);
        EXPECT_TRUE(ext.minPoint().isEqualTo(c.min, 1e-9));
        EXPECT_TRUE(ext.maxPoint().isEqualTo(c.max, 1e-9));
    }
}

}  // namespace
