/*
 * Checks which point an object snap gives for a cursor position, and which entity a pick at the
 * cursor takes. The fixture fills a test drawing with shapes and builds an entity index from it;
 * the tests then run tables of cursor positions through FindSnap and FindEntityUnderCursor. Both
 * lookups read the same index, with the cursor and the aperture in drawing units.
 */
#include "hosts/studio/snaps/object_snaps.h"
#include "hosts/studio/snaps/entity_under_cursor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/db/arc.h"
#include "platform/db/block_reference.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/render/entity_index.h"
#include "tests/platform/render/test_drawing.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Two crossing lines, a circle, an arc, a polyline with a half-circle bulge, a short line, an arc
// mirrored by its extrusion, a block reference turned by 90 degrees, and a line on a layer that
// is off.
class ObjectSnaps : public testing::Test {
protected:
    // The shapes stand well apart, except the first two lines, which cross at (3, 0), so a case
    // meets only the shape it is about. The index is built last, when the drawing holds everything
    // the cases expect.
    void SetUp() override
    {
        drawing.add(new ZcDbLine({0, 0, 0}, {10, 0, 0}));
        drawing.add(new ZcDbLine({3, -5, 0}, {3, 3, 0}));
        drawing.add(new ZcDbCircle({20, 0, 0}, {0, 0, 1}, 3));
        drawing.add(new ZcDbArc({40, 0, 0}, 5, 0, kPi));
        auto* polyline = new ZcDbPolyline;
        polyline->addVertexAt(0, {0, 20});
        // A bulge is the tangent of a quarter of the arc's angle, so 1.0 means 180 degrees. Being
        // positive it runs counterclockwise from (10, 20) to (20, 20), with its middle at (15,
        // 15).
        polyline->addVertexAt(1, {10, 20}, 1.0);  // a half circle under (15, 20)
        polyline->addVertexAt(2, {20, 20});
        drawing.add(polyline);
        drawing.add(new ZcDbLine({0, 40, 0}, {2, 40, 0}));
        // Centre (-60, 0) in its own plane, whose x axis points to the world's -x: (60, 0) in the
        // world, from (58, 0) through (58.586, 1.414) to (60, 2).
        auto* mirrored = new ZcDbArc({-60, 0, 0}, 2, 0, kPi / 2);
        mirrored->setNormal({0, 0, -1});
        drawing.add(mirrored);
        // The block's line from (0, 0) to (4, 0), turned by 90 degrees and placed at (80, 0), ends
        // at (80, 4) in the drawing.
        const ZcDbObjectId post = drawing.addBlock("Post");
        drawing.add(new ZcDbLine({0, 0, 0}, {4, 0, 0}), post);
        auto* reference = new ZcDbBlockReference({80, 0, 0}, post);
        reference->setRotation(kPi / 2);
        drawing.add(reference);
        drawing.addLayer("Hidden", 1, true);
        auto* hidden = new ZcDbLine({0, 60, 0}, {10, 60, 0});
        hidden->setLayer("Hidden");
        drawing.add(hidden);
        index = EntityIndex::Build(drawing.db());
    }

    TestDrawing drawing;
    EntityIndex index;
};

// An empty base means there is no point to drop a perpendicular from; an empty expected value
// means that no snap may be found.
struct SnapCase {
    const char* name;
    ZcGePoint2d cursor;
    double aperture;
    SnapModes modes;
    std::optional<ZcGePoint2d> base;
    std::optional<SnapPoint> expected;
};

TEST_F(ObjectSnaps, FindsTheHighestPriorityPointWithinTheAperture)
{
    const SnapModes all = SnapModes::all();
    const SnapModes nearestOnly = SnapModes::none().with(SnapKind::kNearest);
    // Scales the cursor's offset from the centre (20, 0) to the radius: (3.2, 0.1) is about 3.2016
    // long, so the factor is about 0.937 and the nearest point on the circle about (22.9985,
    // 0.0937).
    const double onCircle = 3 / std::hypot(3.2, 0.1);
    // Kind goes before distance: from (1.3, 40) the midpoint (1, 40) is 0.3 away and the endpoint
    // (2, 40) 0.7, yet the endpoint wins. Distance decides within a kind: from (0.8, 40) the ends
    // are 0.8 and 1.2 away, so (0, 40) is taken. A perpendicular from (12, 10) would meet the
    // line's extension at (12, 0), past its end at (10, 0), so there is none. From (46, 6) towards
    // the arc's centre (40, 0) the way runs at 45 degrees and meets radius 5 at about (43.536,
    // 3.536).
    const SnapCase cases[] = {
        {"endpoint", {9.8, 0.3}, 1, all, {}, SnapPoint{{10, 0}, SnapKind::kEndpoint}},
        {"midpoint", {5.2, 0.2}, 1, all, {}, SnapPoint{{5, 0}, SnapKind::kMidpoint}},
        {"centre of a circle", {20.3, 0.2}, 1, all, {}, SnapPoint{{20, 0}, SnapKind::kCentre}},
        {"intersection", {3.2, 0.3}, 1, all, {}, SnapPoint{{3, 0}, SnapKind::kIntersection}},
        {"a circle has no endpoint", {23.2, 0.1}, 1, all, {},
         SnapPoint{{20 + 3.2 * onCircle, 0.1 * onCircle}, SnapKind::kNearest}},
        {"endpoint before a nearer midpoint", {1.3, 40}, 1, all, {}, SnapPoint{{2, 40}, SnapKind::kEndpoint}},
        {"the nearer of two endpoints", {0.8, 40}, 2, all, {}, SnapPoint{{0, 40}, SnapKind::kEndpoint}},
        {"nothing within the aperture", {25, 10}, 1, all, {}, std::nullopt},
        {"only the modes switched on", {9.8, 0.3}, 1, nearestOnly, {}, SnapPoint{{9.8, 0}, SnapKind::kNearest}},
        {"ends of an arc", {44.8, 0.3}, 1, all, {}, SnapPoint{{45, 0}, SnapKind::kEndpoint}},
        {"middle of an arc", {40.2, 5.3}, 1, all, {}, SnapPoint{{40, 5}, SnapKind::kMidpoint}},
        {"mirrored arc: end", {58.1, 0.1}, 0.5, all, {}, SnapPoint{{58, 0}, SnapKind::kEndpoint}},
        {"mirrored arc: middle", {58.6, 1.5}, 0.5, all, {},
         SnapPoint{{60 - std::sqrt(2.0), std::sqrt(2.0)}, SnapKind::kMidpoint}},
        {"mirrored arc: centre", {60.1, 0.1}, 0.5, all, {}, SnapPoint{{60, 0}, SnapKind::kCentre}},
        {"polyline: middle of a bulge", {15.2, 15.3}, 1, all, {}, SnapPoint{{15, 15}, SnapKind::kMidpoint}},
        {"polyline: a vertex", {10.2, 20.3}, 1, all, {}, SnapPoint{{10, 20}, SnapKind::kEndpoint}},
        {"polyline: centre of a bulge", {15.1, 20.4}, 1, all, {}, SnapPoint{{15, 20}, SnapKind::kCentre}},
        {"block reference: endpoint", {80.2, 3.9}, 1, all, {}, SnapPoint{{80, 4}, SnapKind::kEndpoint}},
        {"perpendicular from the base before nearest", {7.3, 0.4}, 1, all, ZcGePoint2d{7, 10},
         SnapPoint{{7, 0}, SnapKind::kPerpendicular}},
        {"perpendicular only onto the segment", {12, 0.4}, 3, SnapModes::none().with(SnapKind::kPerpendicular),
         ZcGePoint2d{12, 10}, std::nullopt},
        {"perpendicular onto an arc", {43.3, 3.9}, 1, SnapModes::none().with(SnapKind::kPerpendicular),
         ZcGePoint2d{46, 6}, SnapPoint{{40 + 5 / std::sqrt(2.0), 5 / std::sqrt(2.0)}, SnapKind::kPerpendicular}},
        {"a layer that is off", {5.2, 60.2}, 1, all, {}, std::nullopt},
    };
    for (const SnapCase& c : cases) {
        const std::optional<SnapPoint> found = FindSnap(index, {c.cursor, c.aperture, c.modes, c.base});
        // Stops the test on a mismatch, so below this point a found snap also has an expected one
        // to read.
        ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.name;
        if (!found) continue;
        EXPECT_EQ(found->kind, c.expected->kind) << c.name;
        // The tolerance covers rounding in the points reached through roots, rotation and
        // mirroring.
        EXPECT_NEAR(found->point.x, c.expected->point.x, 1e-9) << c.name;
        EXPECT_NEAR(found->point.y, c.expected->point.y, 1e-9) << c.name;
    }
}

}  // namespace

// A pick takes the nearest curve within the aperture, as the host's pick does, and the canvas
// highlights that one.
TEST_F(ObjectSnaps, ThePickUnderTheCursorIsTheNearestCurveWithinTheAperture)
{
    // The expected entity is named by a point on it rather than by an id. That point is not read
    // when nothing should be found.
    struct PickCase {
        ZcGePoint2d cursor;
        double aperture;
        ZcGePoint2d onTheCurve;  // a point of the curve expected; none expected when far off
        bool found;
    };
    // In the first case the horizontal line is 0.3 away and the vertical one exactly 1, so
    // distance has to decide; in the second the vertical line is 0.2 away and the horizontal one
    // 2, outside the aperture.
    const PickCase cases[] = {
        {{4, 0.3}, 1.0, {4, 0}, true},     // the horizontal line, nearer than the vertical one
        {{3.2, 2}, 1.0, {3, 2}, true},     // the vertical line
        {{20, 3.2}, 0.5, {20, 3}, true},   // the circle
        {{5, 5}, 0.5, {}, false},          // nothing so near
        {{5, 60}, 1.0, {}, false},         // a line on a layer that is off
    };
    for (const PickCase& c : cases) {
        const auto picked = FindEntityUnderCursor(index, c.cursor, c.aperture);
        ASSERT_EQ(picked.has_value(), c.found) << c.cursor.x << "," << c.cursor.y;
        if (!picked) continue;
        // A picked entity can have several shapes, and it is enough that one of them passes
        // through the expected point.
        bool passes = false;
        for (const SnapShape& shape : picked->shapes)
            if (const auto closest = PathClosestPoint(shape.path, c.onTheCurve))
                passes = passes || closest->point.distanceTo(c.onTheCurve) < 1e-9;
        EXPECT_TRUE(passes) << c.cursor.x << "," << c.cursor.y;
    }
}
