/*
 * Checks how lines, arcs and circles become polylines, which points count as lying on a segment,
 * and how a polyline is split or cut short. Expected shapes are written as vertex lists, where a
 * vertex's bulge describes the segment that starts there: the tangent of a quarter of its included
 * angle, positive when it turns counterclockwise. A split leaves the part after the cut in the
 * original entity and returns it first; the part before the cut is a new entity and comes second.
 * The helpers append to the session's drawing, so a test that uses them needs a PlugInSession
 * before anything else.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "marvo/geometry/bulges.h"
#include "marvo/toolkit/model_space.h"
#include "marvo/toolkit/polyline_editing.h"
#include "platform/db/arc.h"
#include "platform/db/block_table.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "tests/marvo/settings/plug_in_session.h"

namespace {

using Vertices = std::vector<ZcDbPolyline::Vertex>;

// Colour 3 is a mark that the conversion test looks for on the replacement. If appending fails,
// the unique_ptr still owns the entity and frees it, and the caller gets a null id; otherwise
// ownership passes to the drawing.
template <class T>
ZcDbObjectId Append(std::unique_ptr<T> entity)
{
    entity->setLayer("0");
    entity->setColorIndex(3);
    if (!AppendToModelSpace(entity.get()))
        return {};
    T* appended = entity.release();
    appended->close();
    return appended->objectId();
}

// The temporary pointer lives until the vertices have been copied into the result, then closes the
// polyline, so the next call can open it again.
Vertices VerticesOf(ZcDbObjectId id)
{
    return ZcDbObjectPointer<ZcDbPolyline>(id, ZcDb::kForRead)->vertices();
}

// Inserting at numVerts() adds each vertex at the end and keeps the given order, with bulge and
// widths as listed.
ZcDbObjectId PolylineOf(const Vertices& vertices)
{
    auto polyline = std::make_unique<ZcDbPolyline>();
    for (const auto& v : vertices)
        polyline->addVertexAt(polyline->numVerts(), v.point, v.bulge, v.startWidth, v.endWidth);
    return Append(std::move(polyline));
}

// The arc of centre (10, 0), radius 5 and 0 to 90 degrees in its own plane, seen from below.
std::unique_ptr<ZcDbArc> MirroredArc()
{
    auto arc = std::make_unique<ZcDbArc>(ZcGePoint3d(10, 0, 0), 5.0, 0.0, std::numbers::pi / 2);
    // A normal pointing down flips the x axis of the arc's plane and keeps y. The centre (10, 0)
    // therefore lies at (-10, 0) in plan, the start (15, 0) at (-15, 0) and the end (10, 5) at
    // (-10, 5).
    arc->setNormal({0, 0, -1});
    return arc;
}

// The included angle of a bulged segment.
double Sweep(double bulge)
{
    // The inverse of the bulge's definition: 1 gives pi, a counterclockwise half circle, and -1
    // gives -pi, a clockwise one.
    return 4 * std::atan(bulge);
}

TEST(ConvertToPolyline, ReplacesALineAnArcAndACircle)
{
    PlugInSession session;
    const double quarter = std::numbers::pi / 2;
    struct Case {
        ZcDbObjectId entity;
        Vertices expected;
        bool closed;
    };
    // The quarter arc has a bulge of tan(90/4 degrees), about 0.414. The circle becomes two half
    // circles of bulge 1 between (3, 1) and (-1, 1), the ends of its diameter through (1, 1), and
    // closing the polyline supplies the second one.
    const Case cases[] = {
        {Append(std::make_unique<ZcDbLine>(ZcGePoint3d(1, 2, 0), ZcGePoint3d(4, 6, 0))),
         {{{1, 2}, 0, -1, -1}, {{4, 6}, 0, -1, -1}}, false},
        {Append(std::make_unique<ZcDbArc>(ZcGePoint3d(0, 0, 0), 5.0, 0.0, quarter)),
         {{{5, 0}, std::tan(std::numbers::pi / 8), -1, -1}, {{0, 5}, 0, -1, -1}}, false},
        {Append(std::make_unique<ZcDbCircle>(ZcGePoint3d(1, 1, 0), ZcGeVector3d(0, 0, 1), 2.0)),
         {{{3, 1}, 1, -1, -1}, {{-1, 1}, 1, -1, -1}}, true},
        // Drawn from above in plan: clockwise from (-15, 0) to (-10, 5).
        {Append(MirroredArc()),
         {{{-15, 0}, -std::tan(std::numbers::pi / 8), -1, -1}, {{-10, 5}, 0, -1, -1}}, false},
    };
    for (const Case& c : cases) {
        const ZcDbObjectId id = ConvertToPolyline(c.entity);
        ASSERT_FALSE(id.isNull());
        const ZcDbObjectPointer<ZcDbPolyline> polyline(id, ZcDb::kForRead);
        // Stops the test on a wrong count, because the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(polyline->numVerts(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_NEAR(polyline->vertices()[i].point.x, c.expected[i].point.x, 1e-9);
            EXPECT_NEAR(polyline->vertices()[i].point.y, c.expected[i].point.y, 1e-9);
            EXPECT_NEAR(polyline->vertices()[i].bulge, c.expected[i].bulge, 1e-9);
            EXPECT_EQ(polyline->vertices()[i].startWidth, -1.0);
        }
        EXPECT_EQ(polyline->isClosed(), c.closed);
        // Holds for the mirrored arc too: its result faces up like the others, and the negative
        // bulge alone carries the reversed turn.
        EXPECT_EQ(polyline->normal(), ZcGeVector3d(0, 0, 1));
        EXPECT_EQ(polyline->colorIndex(), 3);
        // The conversion replaces the entity, so the source must be gone once the polyline exists.
        EXPECT_TRUE(c.entity.isErased());
    }
}

TEST(ConvertToPolyline, ReturnsAPolylineItselfAndNothingForOtherEntities)
{
    PlugInSession session;
    const ZcDbObjectId polyline = PolylineFromPoints({{0, 0}, {1, 0}});
    // A polyline needs no replacement, so the same id comes back and nothing is erased.
    EXPECT_EQ(ConvertToPolyline(polyline), polyline);
    const ZcDbObjectId text =
        Append(std::make_unique<ZcDbText>(ZcGePoint3d(0, 0, 0), "P-1A", 1.0, 0.0));
    EXPECT_TRUE(ConvertToPolyline(text).isNull());
    EXPECT_FALSE(text.isErased());
    EXPECT_TRUE(ZcDbObjectPointer<ZcDbText>(text, ZcDb::kForWrite));  // closed again
    // A circle in a tilted plane is no curve of the plan.
    const ZcDbObjectId tilted =
        Append(std::make_unique<ZcDbCircle>(ZcGePoint3d(0, 0, 0), ZcGeVector3d(1, 0, 0), 2.0));
    EXPECT_TRUE(ConvertToPolyline(tilted).isNull());
    EXPECT_FALSE(tilted.isErased());
}

TEST(PointOnSegment, TellsPointsOnStraightAndArcSegments)
{
    struct Case {
        ZcGePoint2d p;
        double bulge;
        bool on;
    };
    // With bulge 1 the segment is the half circle about (5, 0) that runs counterclockwise from a,
    // so it passes through (5, -5). With bulge -1 it passes through (5, 5).
    const ZcGePoint2d a(0, 0), b(10, 0);
    // A straight segment includes its start but not its end, so a vertex between two straight
    // segments belongs to the later one; the arc case accepts its end. Small misses are tolerated:
    // 0.00005 beside the line and 0.0005 outside the arc are on, 0.1 and 0.002 are off.
    for (const Case& c : {
             Case{{5, 0}, 0, true}, Case{{5, 0.00005}, 0, true}, Case{{5, 0.1}, 0, false},
             Case{{0, 0}, 0, true}, Case{{10, 0}, 0, false}, Case{{11, 0}, 0, false},
             Case{{5, -5}, 1, true}, Case{{5, 5}, 1, false}, Case{{5, 5}, -1, true},
             Case{{5, -5}, -1, false}, Case{{0, 0}, 1, true}, Case{{10, 0}, -1, true},
             Case{{5, -5.0005}, 1, true}, Case{{5, -5.002}, 1, false}})
        EXPECT_EQ(PointOnSegment(c.p, a, b, c.bulge), c.on)
            << c.p.x << "," << c.p.y << " bulge " << c.bulge;
}

TEST(SplitPolylineAtPoint, CutsAStraightPolylineInTheMiddle)
{
    PlugInSession session;
    const ZcDbObjectId id = PolylineOf({{{0, 0}, 0, 0.1, 0.2}, {{10, 0}, 0, -1, -1}});
    // The picked point lies 1 above the line, and the cut falls on the nearest point of the
    // polyline, (5, 0).
    const std::vector<ZcDbObjectId> parts = SplitPolylineAtPoint(id, {5, 1, 0});
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], id);
    // Widths are copied and not interpolated: both halves run from 0.1 to 0.2, although the cut is
    // at the middle.
    EXPECT_EQ(VerticesOf(parts[0]), (Vertices{{{5, 0}, 0, 0.1, 0.2}, {{10, 0}, 0, -1, -1}}));
    EXPECT_EQ(VerticesOf(parts[1]), (Vertices{{{0, 0}, 0, 0.1, 0.2}, {{5, 0}, 0, 0.1, 0.2}}));
}

TEST(SplitPolylineAtPoint, KeepsBothPartsOfAnArcOnItsCircle)
{
    PlugInSession session;
    // A straight segment, then a half circle about (15, 0) turning clockwise over the top.
    const ZcDbObjectId id = PolylineOf({{{0, 0}, 0, -1, -1}, {{10, 0}, -1, -1, -1},
                                        {{20, 0}, 0, -1, -1}});
    // The angle is measured from the arc's start (10, 0), so the pick is about (12.5, 4.33). The
    // head takes 60 of the 180 degrees and the tail the other 120.
    const double angle = std::numbers::pi / 3;
    const ZcGePoint3d picked(15 - 5 * std::cos(angle), 5 * std::sin(angle), 0);
    const std::vector<ZcDbObjectId> parts = SplitPolylineAtPoint(id, picked);
    ASSERT_EQ(parts.size(), 2u);
    const Vertices tail = VerticesOf(parts[0]);
    const Vertices head = VerticesOf(parts[1]);
    ASSERT_EQ(tail.size(), 2u);
    ASSERT_EQ(head.size(), 3u);
    EXPECT_NEAR(tail[0].point.x, picked.x, 1e-9);
    EXPECT_NEAR(head[2].point.y, picked.y, 1e-9);
    // Angles add up where bulges do not: the parts have bulges of about -0.268 and -0.577, which
    // do not sum to -1, while their sweeps of -60 and -120 degrees give the full -180.
    EXPECT_NEAR(Sweep(head[1].bulge) + Sweep(tail[0].bulge), Sweep(-1), 1e-9);
    EXPECT_NEAR(Sweep(head[1].bulge), -angle, 1e-9);
    // Works out each part's centre from its end points and bulge alone, so a wrong bulge would
    // move it away from (15, 0) even with both ends in place.
    for (const ZcGePoint2d centre : {BulgeCentre2d(head[1].point, head[2].point, head[1].bulge),
                                     BulgeCentre2d(tail[0].point, tail[1].point, tail[0].bulge)}) {
        EXPECT_NEAR(centre.x, 15, 1e-9);
        EXPECT_NEAR(centre.y, 0, 1e-9);
    }
}

// At a vertex, or within 0.0001 of one, the cut falls on the vertex: no part gets a segment
// without length or a bulge the polyline does not have.
TEST(SplitPolylineAtPoint, APointAtAVertexCutsAtTheVertex)
{
    PlugInSession session;
    const Vertices vertices{{{0, 0}, 0, -1, -1}, {{10, 0}, 0.5, -1, -1}, {{20, 0}, 0, -1, -1}};
    // The head ends at the cut with bulge 0, because no segment starts there any more; the 0.5
    // goes with the tail.
    const Vertices head{{{0, 0}, 0, -1, -1}, {{10, 0}, 0, -1, -1}};
    const Vertices tail{{{10, 0}, 0.5, -1, -1}, {{20, 0}, 0, -1, -1}};
    for (const ZcGePoint3d at :
         {ZcGePoint3d(10, 0, 0), ZcGePoint3d(9.99995, 0, 0), ZcGePoint3d(10.00005, 0, 0)}) {
        // A split changes the polyline it is given, so each point needs a fresh one.
        const ZcDbObjectId id = PolylineOf(vertices);
        const std::vector<ZcDbObjectId> parts = SplitPolylineAtPoint(id, at);
        ASSERT_EQ(parts.size(), 2u) << at.x;
        EXPECT_EQ(VerticesOf(parts[0]), tail) << at.x;
        EXPECT_EQ(VerticesOf(parts[1]), head) << at.x;
    }
}

TEST(SplitPolylineAtPoint, APointNearAnEndChangesNothing)
{
    PlugInSession session;
    const Vertices vertices{{{0, 0}, 0, -1, -1}, {{10, 0}, 0.5, -1, -1}, {{20, 0}, 0, -1, -1}};
    const ZcDbObjectId id = PolylineOf(vertices);
    // Both points are 0.0005 from an end. That is more than the 0.0001 that counts as being at a
    // vertex, yet still too near an end to cut off a part.
    for (const ZcGePoint3d near : {ZcGePoint3d(0.0005, 0, 0), ZcGePoint3d(19.9995, 0, 0)}) {
        EXPECT_EQ(SplitPolylineAtPoint(id, near), std::vector<ZcDbObjectId>{id});
        EXPECT_EQ(VerticesOf(id), vertices);
    }
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(session.database.modelSpaceId(),
                                                             ZcDb::kForRead);
    // Only the polyline itself is in model space, so neither call left a new part behind.
    EXPECT_EQ(modelSpace->entityIds().size(), 1u);
}

TEST(TruncatePolyline, KeepsTheFirstKVertices)
{
    struct Case {
        unsigned int k;
        unsigned int left;
    };
    // A k above the number of vertices leaves them all, as with 7 of 3, and 0 empties the
    // polyline.
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{7, 3}}) {
        // The polyline is a local object that never enters a drawing, so this test needs no
        // session.
        ZcDbPolyline polyline;
        for (int i = 0; i < 3; ++i)
            polyline.addVertexAt(i, {double(i), 0});
        TruncatePolyline(polyline, c.k);
        EXPECT_EQ(polyline.numVerts(), c.left) << c.k;
    }
}

}  // namespace
