/*
 * Checks the points, vectors, matrices and extents of the geometry library on small cases with
 * answers that can be worked out by hand. Results that pass through a sine or cosine are compared
 * with a tolerance, through ExpectNear or isEqualTo, since a quarter turn leaves rounding behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/ge/ge.h"

namespace {

constexpr double kPi = std::numbers::pi;

void ExpectNear(const ZcGePoint3d& actual, const ZcGePoint3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

TEST(GeVector, PerpVectorIsTheLeftQuarterTurnInThePlane)
{
    EXPECT_TRUE(ZcGeVector3d(1, 0, 0).perpVector().isEqualTo({0, 1, 0}));
    EXPECT_TRUE(ZcGeVector3d(0.6, 0.8, 0).perpVector().isEqualTo({-0.8, 0.6, 0}));
    const ZcGeVector3d alongZ = ZcGeVector3d(0, 0, 2).perpVector();
    // A vector along Z has no direction in the plane to turn, so the test asks just for some
    // vector at a right angle that is not zero.
    EXPECT_NEAR(alongZ.dotProduct({0, 0, 1}), 0.0, 1e-15);
    EXPECT_GT(alongZ.length(), 0.0);
}

TEST(GeVector, RotateAndTransformIgnoreTranslation)
{
    ZcGeVector3d v(1, 0, 0);
    v.rotateBy(kPi / 2, ZcGeVector3d::kZAxis);
    EXPECT_TRUE(v.isEqualTo({0, 1, 0}));
    ZcGeVector3d w(1, 2, 3);
    w.transformBy(ZcGeMatrix3d::translation({10, 10, 10}));
    EXPECT_EQ(w, ZcGeVector3d(1, 2, 3));
    // The zero vector has no direction; its normal is the zero vector again, not the result of a
    // division by zero.
    EXPECT_EQ(ZcGeVector3d().normal(), ZcGeVector3d());
}

TEST(GeMatrix, TransformsPoints)
{
    struct Case {
        const char* what;
        ZcGeMatrix3d m;
        ZcGePoint3d in, out;
    } cases[] = {
        {"translation", ZcGeMatrix3d::translation({1, 2, 3}), {1, 1, 1}, {2, 3, 4}},
        {"quarter turn about a point", ZcGeMatrix3d::rotation(kPi / 2, ZcGeVector3d::kZAxis, {1, 1, 0}),
         {2, 1, 0}, {1, 2, 0}},
        {"scaling about a point", ZcGeMatrix3d::scaling(2, {1, 1, 0}), {2, 3, 0}, {3, 5, 0}},
        {"non-uniform scale", ZcGeMatrix3d::scaling(ZcGeScale3d(2, 3, 4)), {1, 1, 1}, {2, 3, 4}},
        {"rotation then translation",
         ZcGeMatrix3d::translation({10, 0, 0}) * ZcGeMatrix3d::rotation(kPi, ZcGeVector3d::kZAxis),
         {1, 0, 0}, {9, 0, 0}},
        {"mirror in an upright plane through a point", ZcGeMatrix3d::mirroring({10, 0, 0}, {2, 0, 0}),
         {12, 3, 4}, {8, 3, 4}},
        {"mirror in the plane of y = x", ZcGeMatrix3d::mirroring({1, 1, 0}, {1, -1, 0}), {3, 1, 2}, {1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(c.m * c.in, c.out);
        // The way back is checked for each case too, so a matrix added to the table must have an
        // inverse.
        ExpectNear(c.m.inverse() * c.out, c.in);
    }
}

TEST(GeMatrix, SetTranslationKeepsRotation)
{
    ZcGeMatrix3d m = ZcGeMatrix3d::rotation(kPi / 2, ZcGeVector3d::kZAxis);
    m.setTranslation({5, 0, 0});
    // (1, 0, 0) turns to (0, 1, 0) and then moves by 5. Had the rotation been lost, the result
    // would be (6, 0, 0).
    ExpectNear(m * ZcGePoint3d(1, 0, 0), {5, 1, 0});
    ZcGeMatrix3d pre;
    // preMultBy puts the scaling on the left, so it acts after the translation: the origin goes to
    // (1, 0, 0) and then to (2, 0, 0). The other order would leave it at (1, 0, 0).
    pre.setToTranslation({1, 0, 0}).preMultBy(ZcGeMatrix3d::scaling(2));
    ExpectNear(pre * ZcGePoint3d(0, 0, 0), {2, 0, 0});
    // Scaling by 0 cannot be undone; inverse answers with the identity.
    EXPECT_TRUE(ZcGeMatrix3d::scaling(0).inverse().isEqualTo(ZcGeMatrix3d()));
}

TEST(GePoint, RotateAndDistance)
{
    ZcGePoint3d p(2, 0, 0);
    p.rotateBy(kPi / 2, ZcGeVector3d::kZAxis, {1, 0, 0});
    ExpectNear(p, {1, 1, 0});
    EXPECT_DOUBLE_EQ(ZcGePoint3d(0, 0, 0).distanceTo({1, 2, 2}), 3.0);
    EXPECT_DOUBLE_EQ(ZcGePoint2d(0, 0).distanceTo({3, 4}), 5.0);
}

TEST(GeExtents, GrowsAndTransforms)
{
    ZcDbExtents e;
    EXPECT_TRUE(e.isEmpty());
    e.addPoint({1, 2, 0});
    e.addPoint({-1, 5, 0});
    ExpectNear(e.minPoint(), {-1, 2, 0});
    ExpectNear(e.maxPoint(), {1, 5, 0});
    // A quarter turn takes (x, y) to (-y, x), so y from 2 to 5 becomes x from -5 to -2, and x from
    // -1 to 1 becomes y.
    e.transformBy(ZcGeMatrix3d::rotation(kPi / 2, ZcGeVector3d::kZAxis));
    ExpectNear(e.minPoint(), {-5, -1, 0});
    ExpectNear(e.maxPoint(), {-2, 1, 0});
    EXPECT_TRUE(e.contains({-3, 0, 0}));
    EXPECT_FALSE(e.contains({0, 0, 0}));
}

}  // namespace
