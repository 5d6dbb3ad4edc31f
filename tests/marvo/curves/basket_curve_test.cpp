/*
 * Tests the geometry of BuildBasketCurve without an editor or a drawing. The function returns
 * either a curve, with four vertices and three arc centres, or a failure reason. Build unwraps the
 * first for tests that expect success, and the failure tests read the variant themselves. The
 * corner mostly sits at the origin with its first edge along +X, so expected values can be worked
 * out by hand, and mirrored corners check the sign of the turn.
 */
#include "marvo/curves/basket_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "marvo/geometry/angles.h"
#include "marvo/geometry/lines.h"
#include "tests/marvo/geometry/expect_points.h"

namespace {

// Half a unit of the fourth decimal, to which the expected coordinates are written.
constexpr double kFourDecimals = 0.00005;
// The tangent of 3.75 degrees, a quarter of the 15 degrees that an outer arc sweeps.
constexpr double kOuterBulge = 0.06554346281523822;
const ZcGePoint3d kCorner{0, 0, 0};
const ZcGePoint3d kFirstEdge{10, 0, 0};

// A failure is recorded without stopping the test, and an empty curve comes back, so callers can
// go on reading vertices without touching a missing variant member.
BasketCurve Build(double radius, ZcGePoint3d p1, ZcGePoint3d px, ZcGePoint3d p2)
{
    auto result = BuildBasketCurve(radius, p1, px, p2);
    if (const auto* failure = std::get_if<BasketCurveFailure>(&result))
        ADD_FAILURE() << "failure " << static_cast<int>(*failure);
    const auto* curve = std::get_if<BasketCurve>(&result);
    return curve ? *curve : BasketCurve{};
}

// The corner's second edge leaves the intersection at this angle from the first edge (+X).
ZcGePoint3d SecondEdgeAt(double degrees)
{
    // A negative angle puts the edge below the X axis. The road's turn is the supplement: an edge
    // at 160 degrees means a turn of 20.
    const double angle = DegToRad(degrees);
    return {10 * std::cos(angle), 10 * std::sin(angle), 0};
}

// Points and bulges go by vertex, centres by arc, so centre i belongs to the arc from vertex i to
// vertex i + 1.
struct Expected {
    ZcGePoint2d points[4];
    double bulges[4];
    ZcGePoint2d centres[3];
};

void ExpectCurve(const BasketCurve& curve, const Expected& expected)
{
    for (int i = 0; i < 4; ++i) {
        // The trace names the index in any message from ExpectNear, which gets no index itself.
        SCOPED_TRACE("vertex " + std::to_string(i));
        ExpectNear(curve.vertices[i].point, expected.points[i], kFourDecimals);
        EXPECT_NEAR(curve.vertices[i].bulge, expected.bulges[i], 0.0000005);
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("centre " + std::to_string(i));
        ExpectNear(curve.centres[i], expected.centres[i], kFourDecimals);
    }
}

TEST(BasketCurve, RightAngledCornerTurningClockwise)
{
    // The radii can be read from the table: centre (1.3270, 2) is 2 from the first vertex,
    // (1.0681, 1.0341) is 1 from the second, and (3, 1.5517) is 3 from the last. For a middle
    // radius R the arcs thus have 2R, R and 3R, and neighbouring centres lie apart by the
    // difference of their radii, 1 and 2, which makes the arcs tangent.
    ExpectCurve(Build(1, kFirstEdge, kCorner, {0, 10, 0}),
                {{{1.3270, 0}, {0.8093, 0.0681}, {0.1022, 0.7753}, {0, 1.5517}},
                 {-0.065543, -0.267949, -0.065543, 0},
                 {{1.3270, 2}, {1.0681, 1.0341}, {3, 1.5517}}});
}

TEST(BasketCurve, MirroredCornerTurnsCounterClockwise)
{
    // Mirroring in the X axis negates every y and every bulge and keeps the x values.
    ExpectCurve(Build(1, kFirstEdge, kCorner, {0, -10, 0}),
                {{{1.3270, 0}, {0.8093, -0.0681}, {0.1022, -0.7753}, {0, -1.5517}},
                 {0.065543, 0.267949, 0.065543, 0},
                 {{1.3270, -2}, {1.0681, -1.0341}, {3, -1.5517}}});
}

TEST(BasketCurve, OuterArcsSweepFifteenDegreesEach)
{
    const BasketCurve curve = Build(1, kFirstEdge, kCorner, {0, 10, 0});
    // The outer bulges do not depend on the corner, so they are compared with the constant to
    // almost full precision instead of six decimals.
    EXPECT_DOUBLE_EQ(curve.vertices[0].bulge, -kOuterBulge);
    EXPECT_DOUBLE_EQ(curve.vertices[2].bulge, -kOuterBulge);
    EXPECT_EQ(curve.vertices[3].bulge, 0.0);
}

TEST(BasketCurve, MiddleArcTakesWhatTheCornerLeaves)
{
    struct Case {
        ZcGePoint3d p2;
        double middleBulge;
    };
    // The middle arc sweeps 180 degrees less the angle between the edges, less 30 for the outer
    // arcs. For 120 that is 30, with bulge tan(7.5°) = 0.1316; for 60 it is 90, with tan(22.5°) =
    // 0.4142.
    const Case cases[] = {
        {{-5, 8.66, 0}, -0.1316},  // 120 degrees between the edges: 30 degrees of middle arc
        {{5, 8.66, 0}, -0.4142},   // 60 degrees: 90
    };
    for (const Case& c : cases) {
        const BasketCurve curve = Build(1, kFirstEdge, kCorner, c.p2);
        EXPECT_NEAR(curve.vertices[1].bulge, c.middleBulge, kFourDecimals);
        // Whatever the angle, the curve must end on the line of the second edge.
        EXPECT_NEAR(DistanceToLine2d(curve.vertices[3].point, kCorner.to2d(), c.p2.to2d()), 0,
                    1e-9);
    }
}

TEST(BasketCurve, TouchesBothEdgesInsideTheCornerAtAnyDeflection)
{
    // The range runs from just above 30 degrees, where the middle arc nearly vanishes, to just
    // below 180, where the road almost doubles back.
    const double deflections[] = {30.5, 45, 90, 135, 170, 179.5};
    for (const double deflection : deflections) {
        for (const int side : {1, -1}) {
            SCOPED_TRACE(std::to_string(deflection) + " degrees, side " + std::to_string(side));
            // Side 1 puts the second edge above the X axis and makes the curve turn clockwise;
            // side -1 mirrors it.
            const ZcGePoint3d p2 = SecondEdgeAt(side * (180 - deflection));
            const BasketCurve curve = Build(2.5, kFirstEdge, kCorner, p2);
            const ZcGePoint2d first = curve.vertices[0].point;
            const ZcGePoint2d last = curve.vertices[3].point;
            EXPECT_NEAR(first.y, 0, 1e-9);
            EXPECT_GT(first.x, 0);
            EXPECT_NEAR(DistanceToLine2d(last, kCorner.to2d(), p2.to2d()), 0, 1e-9);
            // A positive dot product means that the end lies on the picked side of the corner and
            // not on the edge's extension beyond it.
            EXPECT_GT(last.x * p2.x + last.y * p2.y, 0);
            // Undoes the bulge formula. The factor -side makes the sweep positive on both sides; a
            // deflection of 90 must give 60 degrees.
            const double middleSweep = 4 * std::atan(-side * curve.vertices[1].bulge);
            EXPECT_NEAR(middleSweep, DegToRad(deflection - 30), 1e-9);
        }
    }
}

TEST(BasketCurve, PickedPointsOnlyChooseTheEdges)
{
    const BasketCurve reference = Build(1, kFirstEdge, kCorner, {0, 10, 0});
    // The pick at 0.5 is nearer to the corner than the curve's start at 1.3270, so a pick need not
    // reach as far as the curve.
    const struct {
        ZcGePoint3d p1, p2;
    } slides[] = {
        {{0.5, 0, 0}, {0, 10, 0}},
        {{250, 0, 0}, {0, 10, 0}},
        {{10, 0, 0}, {0, 0.2, 0}},
        {{3, 0, 4}, {0, 77, -2}},  // the picks' z does not count
    };
    for (const auto& slide : slides) {
        const BasketCurve curve = Build(1, slide.p1, kCorner, slide.p2);
        for (int i = 0; i < 4; ++i) {
            ExpectNear(curve.vertices[i].point, reference.vertices[i].point);
            EXPECT_NEAR(curve.vertices[i].bulge, reference.vertices[i].bulge, 1e-12);
        }
    }
}

// Whether edges are parallel, or the corner too flat, is the same verdict at every radius and
// wherever along the edges their points lie.
TEST(BasketCurve, ParallelAndFlatCornersFailAtEveryRadius)
{
    // The first edge runs from the corner along (-2, -9). Then (6.5, -4.75) is 0.75 of that
    // vector, (4, -16) is twice it and (10, 11) is its opposite, so all three are parallel to it.
    const ZcGePoint3d px{8, 2, 0};
    const ZcGePoint3d p1{6, -7, 0};
    struct Case {
        const char* what;
        ZcGePoint3d p2;
        BasketCurveFailure failure;
    };
    // The hair aside turns by about 1e-7 radians and must still count as flat, not parallel, which
    // bounds the tolerance of the parallel check. The last case rotates the straight-on direction
    // (2, 9) by 29 degrees, one short of what the outer arcs use up.
    const Case cases[] = {
        {"second pick on the first", p1, BasketCurveFailure::EdgesParallel},
        {"second pick on the first edge, nearer", {6.5, -4.75, 0},
         BasketCurveFailure::EdgesParallel},
        {"second pick on the first edge, farther", {4, -16, 0}, BasketCurveFailure::EdgesParallel},
        {"second edge straight on", {10, 11, 0}, BasketCurveFailure::EdgesParallel},
        {"second edge straight on, a hair aside", {10.000001, 11, 0},
         BasketCurveFailure::CornerTooFlat},
        {"a 29 degree turn",
         px + ZcGeVector3d(std::cos(DegToRad(29)) * 2 - std::sin(DegToRad(29)) * 9,
                           std::sin(DegToRad(29)) * 2 + std::cos(DegToRad(29)) * 9, 0),
         BasketCurveFailure::CornerTooFlat},
    };
    // The radius spans nine orders of magnitude, so a tolerance that grew or shrank with it would
    // change some verdict.
    for (const double radius : {0.001, 1.0, 2.0, 100.0, 2000.0, 1e6}) {
        for (const Case& c : cases) {
            const auto result = BuildBasketCurve(radius, p1, px, c.p2);
            const auto* failure = std::get_if<BasketCurveFailure>(&result);
            // Fatal, because the next line dereferences the pointer.
            ASSERT_NE(failure, nullptr) << c.what << ", radius " << radius;
            EXPECT_EQ(*failure, c.failure) << c.what << ", radius " << radius;
        }
    }
}

TEST(BasketCurve, DegenerateCornersFailWithTheirReason)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double radius;
        ZcGePoint3d p1, px, p2;
        BasketCurveFailure failure;
    };
    // The limits matter here. NaN compares false with everything, so it must be caught as not
    // positive, while infinity is positive and falls to the range check. A turn of exactly 30
    // degrees leaves no middle arc and is too flat. A pick that differs from the corner only in z
    // coincides with it. In the last case the edges are 1e-8 radians apart: not parallel, but even
    // a plain arc of radius 1e6 would touch them some 2e14 away.
    const Case cases[] = {
        {"zero radius", 0, kFirstEdge, kCorner, {0, 10, 0}, BasketCurveFailure::RadiusNotPositive},
        {"negative radius", -1, kFirstEdge, kCorner, {0, 10, 0},
         BasketCurveFailure::RadiusNotPositive},
        {"no radius", std::nan(""), kFirstEdge, kCorner, {0, 10, 0},
         BasketCurveFailure::RadiusNotPositive},
        {"first pick on the corner", 1, kCorner, kCorner, {0, 10, 0},
         BasketCurveFailure::PointsCoincide},
        {"second pick on the corner", 1, kFirstEdge, kCorner, {0, 0, 3},
         BasketCurveFailure::PointsCoincide},
        {"straight road", 1, kFirstEdge, kCorner, {-10, 0, 0}, BasketCurveFailure::EdgesParallel},
        {"edges on one line", 1, kFirstEdge, kCorner, {20, 0, 0},
         BasketCurveFailure::EdgesParallel},
        {"both picks the same", 1, kFirstEdge, kCorner, kFirstEdge,
         BasketCurveFailure::EdgesParallel},
        {"20 degree turn", 1, kFirstEdge, kCorner, SecondEdgeAt(160),
         BasketCurveFailure::CornerTooFlat},
        {"20 degree turn the other way", 1, kFirstEdge, kCorner, SecondEdgeAt(-160),
         BasketCurveFailure::CornerTooFlat},
        {"30 degree turn", 1, kFirstEdge, kCorner, SecondEdgeAt(150),
         BasketCurveFailure::CornerTooFlat},
        {"1 degree turn", 1, kFirstEdge, kCorner, SecondEdgeAt(179),
         BasketCurveFailure::CornerTooFlat},
        {"radius beyond doubles", 1e308, kFirstEdge, kCorner, {0, 10, 0},
         BasketCurveFailure::OutOfRange},
        {"infinite radius", inf, kFirstEdge, kCorner, {0, 10, 0}, BasketCurveFailure::OutOfRange},
        {"vertices beyond the drawing's reach", 1e12, kFirstEdge, kCorner, {0, 10, 0},
         BasketCurveFailure::OutOfRange},
        {"a sharp corner whose curve lies beyond reach", 1e6, kFirstEdge, kCorner, {10, 1e-7, 0},
         BasketCurveFailure::OutOfRange},
    };
    for (const Case& c : cases) {
        const auto result = BuildBasketCurve(c.radius, c.p1, c.px, c.p2);
        const auto* failure = std::get_if<BasketCurveFailure>(&result);
        ASSERT_NE(failure, nullptr) << c.what;
        EXPECT_EQ(*failure, c.failure) << c.what;
    }
}

}  // namespace
