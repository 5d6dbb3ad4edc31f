/*
 * Checks the geometry that curves and other entities report: points and distances along a path,
 * nearest points, offsets, intersections, transforms and extents. The curve tests build
 * free-standing objects and compare results with values worked out by hand. The extents tests
 * share a fixture with a database, because a block reference or a styled text takes its size from
 * other objects stored there. Those entities are appended and closed first, then opened again by
 * id for the queries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/db/arc.h"
#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/font_finder.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/db/text_measure.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The default tolerance suits coordinates near the origin. At grid coordinates of several million,
// neighbouring doubles already lie nearly 1e-9 apart, so such a check passes a looser one.
void ExpectPoint(const ZcGePoint3d& actual, const ZcGePoint3d& expected, double tol = 1e-9)
{
    EXPECT_TRUE(actual.isEqualTo(expected, tol))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Inserting at numVerts() appends, which keeps the given order. A vertex's bulge and widths belong
// to the segment that starts there.
std::unique_ptr<ZcDbPolyline> Polyline(std::vector<ZcDbPolyline::Vertex> vertices, bool closed)
{
    auto pline = std::make_unique<ZcDbPolyline>();
    for (const auto& v : vertices)
        pline->addVertexAt(pline->numVerts(), v.point, v.bulge, v.startWidth, v.endWidth);
    pline->setClosed(closed);
    return pline;
}

TEST(CurveQueries, EveryCurveAnswersAlongItsPath)
{
    struct Case {
        const char* name;
        std::unique_ptr<ZcDbCurve> curve;
        ZcGePoint3d start, end;
        double length;
        double probeDistance;
        ZcGePoint3d probePoint;
    };
    // The legs measure 5 and 6, so distance 8 lies 3 into the second one, at (6, 4).
    auto leader = std::make_unique<ZcDbLeader>();
    for (const ZcGePoint3d& p : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(3, 4, 0), ZcGePoint3d(9, 4, 0)})
        leader->appendVertex(p);
    std::vector<Case> cases;
    cases.push_back({"line", std::make_unique<ZcDbLine>(ZcGePoint3d(1, 1, 2), ZcGePoint3d(4, 5, 2)),
                     {1, 1, 2}, {4, 5, 2}, 5.0, 2.5, {2.5, 3, 2}});
    cases.push_back({"arc", std::make_unique<ZcDbArc>(ZcGePoint3d(0, 0, 0), 2.0, 0.0, kPi),
                     {2, 0, 0}, {-2, 0, 0}, 2 * kPi, kPi, {0, 2, 0}});
    // The end angle is smaller than the start angle, so the sweep has to wrap: 0.5 pi - 1.5 pi + 2
    // pi = pi. Half of that from 270 degrees ends at angle zero, the point (1, 0).
    cases.push_back({"arc over angle zero",
                     std::make_unique<ZcDbArc>(ZcGePoint3d(0, 0, 0), 1.0, 1.5 * kPi, 0.5 * kPi),
                     {0, -1, 0}, {0, 1, 0}, kPi, kPi / 2, {1, 0, 0}});
    // A circle starts and ends at angle zero, here (6, 5); three quarters of the way round is its
    // lowest point.
    cases.push_back({"circle", std::make_unique<ZcDbCircle>(ZcGePoint3d(5, 5, 0),
                                                            ZcGeVector3d::kZAxis, 1.0),
                     {6, 5, 0}, {6, 5, 0}, 2 * kPi, 1.5 * kPi, {5, 4, 0}});
    // The closing side counts: 4 + 3 + 5 = 12. Distance 9 lies 2 along it from (4, 3), which gives
    // (4 - 1.6, 3 - 1.2).
    cases.push_back({"closed polyline", Polyline({{{0, 0}}, {{4, 0}}, {{4, 3}}}, true), {0, 0, 0},
                     {0, 0, 0}, 12.0, 9.0, {2.4, 1.8, 0}});
    cases.push_back({"leader", std::move(leader), {0, 0, 0}, {9, 4, 0}, 11.0, 8.0, {6, 4, 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZcGePoint3d p;
        double d = 0.0;
        ASSERT_EQ(c.curve->getStartPoint(p), Zcad::eOk);
        ExpectPoint(p, c.start);
        ASSERT_EQ(c.curve->getEndPoint(p), Zcad::eOk);
        ExpectPoint(p, c.end);
        ASSERT_EQ(c.curve->getLength(d), Zcad::eOk);
        EXPECT_NEAR(d, c.length, 1e-9);
        ASSERT_EQ(c.curve->getPointAtDist(c.probeDistance, p), Zcad::eOk);
        ExpectPoint(p, c.probePoint);
        ASSERT_EQ(c.curve->getDistAtPoint(c.probePoint, d), Zcad::eOk);
        EXPECT_NEAR(d, c.probeDistance, 1e-9);
        // A distance past the end is refused, not clamped, and on the closed curves it does not
        // wrap round to the start.
        EXPECT_EQ(c.curve->getPointAtDist(c.length + 0.1, p), Zcad::eInvalidInput);
        EXPECT_EQ(c.curve->getDistAtPoint({100, 100, 0}, d), Zcad::eInvalidInput);
    }
}

TEST(CurveQueries, ClosestPointWithAndWithoutExtension)
{
    const ZcDbLine line({0, 0, 0}, {10, 0, 0});
    ZcGePoint3d p;
    ASSERT_EQ(line.getClosestPointTo({15, 3, 0}, p), Zcad::eOk);
    ExpectPoint(p, {10, 0, 0});
    ASSERT_EQ(line.getClosestPointTo({15, 3, 0}, p, true), Zcad::eOk);
    ExpectPoint(p, {15, 0, 0});
    // Extending an arc completes its circle: the nearest point lies at 270 degrees, outside the
    // sweep from 0 to 90.
    const ZcDbArc arc({0, 0, 0}, 1.0, 0.0, kPi / 2);
    ASSERT_EQ(arc.getClosestPointTo({0, -5, 0}, p, true), Zcad::eOk);
    ExpectPoint(p, {0, -1, 0});
}

TEST(CurveQueries, OffsetsKeepTheirKindAndSide)
{
    std::vector<std::unique_ptr<ZcDbEntity>> out;
    const ZcDbLine line({0, 0, 0}, {10, 0, 0});
    // A positive distance goes to the right of the direction of travel, so a line along +X moves
    // to negative y.
    ASSERT_EQ(line.getOffsetCurves(0.24, out), Zcad::eOk);
    const auto* right = ZcDbLine::cast(out.back().get());
    ASSERT_TRUE(right);
    ExpectPoint(right->startPoint(), {0, -0.24, 0});

    const ZcDbArc arc({0, 0, 0}, 2.0, 0.0, kPi);
    // On a counterclockwise arc the right side is the outside, so the radius grows from 2 to 3.
    // Results are appended to out, which is why the newest is read from the back.
    ASSERT_EQ(arc.getOffsetCurves(1.0, out), Zcad::eOk);
    ASSERT_TRUE(ZcDbArc::cast(out.back().get()));
    EXPECT_DOUBLE_EQ(ZcDbArc::cast(out.back().get())->radius(), 3.0);
    // An offset that brings the radius down to zero leaves no arc and is refused; the circle below
    // follows the same rule.
    EXPECT_EQ(arc.getOffsetCurves(-2.0, out), Zcad::eInvalidInput);

    const ZcDbCircle circle({0, 0, 0}, ZcGeVector3d::kZAxis, 1.0);
    ASSERT_EQ(circle.getOffsetCurves(-0.5, out), Zcad::eOk);
    EXPECT_DOUBLE_EQ(ZcDbCircle::cast(out.back().get())->radius(), 0.5);
    EXPECT_EQ(circle.getOffsetCurves(-1.0, out), Zcad::eInvalidInput);

    const size_t before = out.size();
    // A line of no length has no direction to offset from; the call must fail and leave the list
    // as it was.
    const ZcDbLine dot({1, 1, 0}, {1, 1, 0});
    EXPECT_EQ(dot.getOffsetCurves(1.0, out), Zcad::eDegenerateGeometry);
    EXPECT_EQ(out.size(), before);
}

TEST(CurveQueries, MarkingLinesOnARoadPolyline)
{
    // A road edge in grid coordinates: straight, then a tangent curve of radius 50.
    const double x0 = 5'560'000.0, y0 = 6'470'000.0, b = std::tan(kPi / 8);
    // A bulge is the tangent of a quarter of the arc's angle, so the 90 degree bend has tan(pi /
    // 8). It turns left about (x0 + 40, y0 + 50).
    auto road = Polyline({{{x0, y0}, 0.0, 0.12, 0.12}, {{x0 + 40, y0}, b}, {{x0 + 90, y0 + 50}}},
                         false);
    std::vector<std::unique_ptr<ZcDbEntity>> plus, minus;
    ASSERT_EQ(road->getOffsetCurves(0.24, plus), Zcad::eOk);
    ASSERT_EQ(road->getOffsetCurves(-0.24, minus), Zcad::eOk);
    const auto* outer = ZcDbPolyline::cast(plus.front().get());
    const auto* inner = ZcDbPolyline::cast(minus.front().get());
    ASSERT_TRUE(outer && inner);
    ASSERT_EQ(outer->numVerts(), 3u);
    ASSERT_EQ(inner->numVerts(), 3u);
    // The offset arc keeps its angle and changes its radius, so the bulge stays the same.
    EXPECT_NEAR(outer->vertices()[1].bulge, b, 1e-12);
    EXPECT_EQ(outer->vertices()[0].startWidth, 0.12);
    double length = 0.0;
    inner->getLength(length);
    // The left-hand offset lies inside the bend: the straight part stays 40 long and the radius
    // shrinks to 49.76.
    EXPECT_NEAR(length, 40.0 + (50.0 - 0.24) * kPi / 2, 1e-6);

    // The picked side decides which line is nearer.
    const ZcGePoint3d picked(x0 + 20, y0 + 1, 0);
    ZcGePoint3d onOuter, onInner;
    outer->getClosestPointTo(picked, onOuter);
    inner->getClosestPointTo(picked, onInner);
    // The pick is 1 above the road's straight part, so it is 0.76 from the inner line and 1.24
    // from the outer one.
    EXPECT_LT(picked.distanceTo(onInner), picked.distanceTo(onOuter));
    ExpectPoint(onInner, {x0 + 20, y0 + 0.24, 0}, 1e-6);
}

TEST(CurveQueries, IntersectionsFollowTheFirstCurve)
{
    const ZcDbLine line({-10, 0, 0}, {10, 0, 0});
    const ZcDbCircle circle({0, 0, 0}, ZcGeVector3d::kZAxis, 5.0);
    std::vector<ZcGePoint3d> points;
    // The points come in order along the curve the call is made on, so the line's direction puts
    // (-5, 0) first.
    ASSERT_EQ(line.intersectWith(&circle, points), Zcad::eOk);
    ASSERT_EQ(points.size(), 2u);
    ExpectPoint(points[0], {-5, 0, 0});  // along the line
    ExpectPoint(points[1], {5, 0, 0});
    points.clear();
    EXPECT_EQ(line.intersectWith(nullptr, points), Zcad::eNullObjectPointer);
}

TEST(CurveQueries, TransformKeepsShapes)
{
    auto pline = Polyline({{{0, 0}, 1.0, 0.1, 0.1}, {{2, 0}}}, false);
    const ZcGeMatrix3d mirror = ZcGeMatrix3d::scaling(ZcGeScale3d(1, -1, 1));
    ASSERT_EQ(pline->transformBy(ZcGeMatrix3d::scaling(2.0) * mirror), Zcad::eOk);
    // Mirroring reverses the turn and so the sign of the bulge; the uniform scale changes the
    // widths but not the bulge.
    EXPECT_EQ(pline->vertices()[0].bulge, -1.0);
    EXPECT_EQ(pline->vertices()[0].startWidth, 0.2);
    ZcDbExtents ext;
    ASSERT_EQ(pline->getGeomExtents(ext), Zcad::eOk);
    // The half circle below the chord is mirrored above it. With the chord doubled to 4 its radius
    // is 2, hence the top at y = 2.
    ExpectPoint(ext.maxPoint(), {4, 2, 0});  // widths do not count
    // Uneven scaling would make an ellipse of the arc segment, which a bulge cannot describe.
    EXPECT_EQ(pline->transformBy(ZcGeMatrix3d::scaling(ZcGeScale3d(2, 1, 1))), Zcad::eNotApplicable);

    ZcDbArc arc({0, 0, 0}, 1.0, 0.0, kPi / 2);
    // Arcs run counterclockwise, so mirroring swaps the ends: the old end (0, 1) becomes the new
    // start (0, -1).
    ASSERT_EQ(arc.transformBy(mirror), Zcad::eOk);
    ZcGePoint3d start;
    arc.getStartPoint(start);
    ExpectPoint(start, {0, -1, 0});
}

class EntityExtents : public testing::Test {
protected:
    // Text extents depend on the font files found, so the path is set before a test measures
    // anything.
    void SetUp() override { SetFontSearchPath({MARVO_SOURCE_DIR "/install/fonts"}); }

    // The database owns the entity once it is appended. Closing it here lets a test open it again
    // through the returned id.
    ZcDbObjectId Append(ZcDbObjectId blockId, ZcDbEntity* entity)
    {
        ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForWrite);
        ZcDbObjectId id;
        EXPECT_EQ(block->appendZcDbEntity(id, entity), Zcad::eOk);
        entity->close();
        return id;
    }

    // The table closes when its pointer leaves scope, but the new record has to be closed by hand
    // before Append can open it for writing.
    ZcDbObjectId NewBlock(const char* name)
    {
        ZcDbObjectPointer<ZcDbBlockTable> table(db.blockTableId(), ZcDb::kForWrite);
        auto* block = new ZcDbBlockTableRecord;
        block->setName(name);
        ZcDbObjectId id;
        EXPECT_EQ(table->add(id, block), Zcad::eOk);
        block->close();
        return id;
    }

    ZcDbDatabase db;
};

TEST_F(EntityExtents, ArcIncludesItsQuadrantPoints)
{
    // Both ends lie at y = 1.414; the top at 90 degrees, inside the sweep, raises the maximum to
    // 2.
    const ZcDbArc arc({0, 0, 0}, 2.0, kPi / 4, 3 * kPi / 4);
    ZcDbExtents ext;
    ASSERT_EQ(arc.getGeomExtents(ext), Zcad::eOk);
    EXPECT_NEAR(ext.maxPoint().y, 2.0, 1e-12);
    EXPECT_NEAR(ext.minPoint().x, -std::sqrt(2.0), 1e-12);
}

TEST_F(EntityExtents, MTextIsMeasuredWithItsStyleFont)
{
    auto* mtext = new ZcDbMText;
    mtext->setContents("H");
    mtext->setTextHeight(2.0);
    mtext->setLocation({10, 10, 0});
    const ZcDbObjectId id = Append(db.modelSpaceId(), mtext);
    ZcDbObjectPointer<ZcDbMText> text(id, ZcDb::kForRead);
    ZcDbExtents ext;
    ASSERT_EQ(text->getGeomExtents(ext), Zcad::eOk);
    EXPECT_NEAR(ext.maxPoint().y - ext.minPoint().y, 2.0, 1e-9);
    // No style is set on the text, yet its width must match a measurement in this font.
    EXPECT_NEAR(ext.maxPoint().x - ext.minPoint().x,
                MeasureLine("Sevrata.ttf", U"H", 2.0).width, 1e-9);
}

TEST_F(EntityExtents, BlockReferenceShowsItsEntitiesAndAttributesWhereTheyAre)
{
    const ZcDbObjectId blockId = NewBlock("Post");
    Append(blockId, new ZcDbLine({0, 0, 0}, {4, 0, 0}));
    Append(blockId, new ZcDbAttributeDefinition);  // not shown by references
    auto* ref = new ZcDbBlockReference({100, 50, 0}, blockId);
    // The line's end (4, 0) is scaled to (8, 0), turned to (0, 8) and then moved to (100, 58).
    ref->setRotation(kPi / 2);
    ref->setScaleFactors(ZcGeScale3d(2.0));
    const ZcDbObjectId refId = Append(db.modelSpaceId(), ref);

    ZcDbObjectPointer<ZcDbBlockReference> placed(refId, ZcDb::kForWrite);
    ZcDbExtents ext;
    ASSERT_EQ(placed->getGeomExtents(ext), Zcad::eOk);
    ExpectPoint(ext.minPoint(), {100, 50, 0});
    ExpectPoint(ext.maxPoint(), {100, 58, 0});

    // Moved and turned back: the line lies along X again, twice as long, from (0, 0).
    const ZcGeMatrix3d back = ZcGeMatrix3d::rotation(-kPi / 2, ZcGeVector3d::kZAxis) *
                              ZcGeMatrix3d::translation({-100, -50, 0});
    // The right-hand factor applies first: the move brings the insertion point to the origin,
    // where the turn leaves it. In the other order it would land at (-50, -150).
    ASSERT_EQ(placed->transformBy(back), Zcad::eOk);
    EXPECT_NEAR(placed->rotation(), 0.0, 1e-12);
    ExpectPoint(placed->position(), {0, 0, 0});
    ASSERT_EQ(placed->getGeomExtents(ext), Zcad::eOk);
    ExpectPoint(ext.maxPoint(), {8, 0, 0});
}

}  // namespace
