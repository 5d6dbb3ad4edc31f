/*
 * Checks that an EntityIndex finds the entities that meet a box, in draw order, and that it
 * follows changes made after it was built. The index is built from a drawing and queried directly
 * in the first tests. The later ones hand it to RenderImage, where it leaves out entities outside
 * the window, and compare the picture with one drawn without it. The two must be equal to the last
 * byte, so a box that is too small for what its entity draws shows up as a lost piece.
 */
#include "platform/render/entity_index.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/db/arc.h"
#include "platform/db/block_reference.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/ge/matrix3d.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/render/renderer.h"
#include "tests/platform/render/test_drawing.h"

namespace {

// Returns a new polyline for the caller to add to a drawing. Each vertex goes in at the running
// index, which is the end, so the points keep their order.
ZcDbPolyline* WidePolyline(std::initializer_list<ZcGePoint2d> points, double width)
{
    auto* polyline = new ZcDbPolyline;
    unsigned int i = 0;
    for (const ZcGePoint2d& p : points) polyline->addVertexAt(i++, p);
    polyline->setConstantWidth(width);
    return polyline;
}

TEST(EntityIndex, FindsWhatMeetsTheBoxInDrawOrder)
{
    TestDrawing drawing;
    drawing.addLayer("Hidden", 1, true);
    const ZcDbObjectId far = drawing.add(new ZcDbLine({100, 100, 0}, {110, 100, 0}));
    const ZcDbObjectId near = drawing.add(new ZcDbLine({0, 0, 0}, {10, 0, 0}));
    // Its box reaches the top of the circle, above the chord of its ends.
    const ZcDbObjectId arc = drawing.add(new ZcDbArc({50, 0, 0}, 20, 0.1, 3.0));
    auto* hidden = new ZcDbCircle({500, 500, 0}, {0, 0, 1}, 1);
    // The layer is off. The queries below still return this circle for each box, even those far
    // from (500, 500), so its place does not decide whether it is found.
    hidden->setLayer("Hidden");
    const ZcDbObjectId unseen = drawing.add(hidden);
    const EntityIndex index = EntityIndex::Build(drawing.db());
    EXPECT_EQ(index.size(), 4u);

    const struct {
        const char* name;
        Box2d box;
        std::vector<ZcDbObjectId> found;
    } cases[] = {
        {"nothing near", {200, 200, 300, 300, false}, {unseen}},
        {"one line", {5, -1, 6, 1, false}, {near, unseen}},
        {"top of the arc", {49, 19, 51, 21, false}, {arc, unseen}},
        {"everything, in draw order", {-1000, -1000, 1000, 1000, false}, {far, near, arc, unseen}},
    };
    // Comparing the vectors checks the order as well as the members; far comes before near because
    // it was added first.
    for (const auto& c : cases) EXPECT_EQ(index.query(c.box), c.found) << c.name;
}

// A drawing changed after the index was built: the index follows the changes it is told of.
TEST(EntityIndex, FollowsAddedMovedAndErasedEntities)
{
    TestDrawing drawing;
    const ZcDbObjectId moved = drawing.add(new ZcDbLine({0, 0, 0}, {10, 0, 0}));
    const ZcDbObjectId erased = drawing.add(new ZcDbLine({0, 50, 0}, {10, 50, 0}));
    const ZcDbObjectId kept = drawing.add(new ZcDbLine({0, 100, 0}, {10, 100, 0}));
    EntityIndex index = EntityIndex::Build(drawing.db());

    // This line lies far outside the bounds the index was built with, x up to 10 and y up to 100.
    const ZcDbObjectId added = drawing.add(new ZcDbLine({500, 500, 0}, {510, 500, 0}));
    {
        // Both pointers close their objects at the end of this block, so the move and the erasure
        // are finished before the index is told.
        ZcDbObjectPointer<ZcDbLine> line(moved, ZcDb::kForWrite);
        line->transformBy(ZcGeMatrix3d::translation({0, 200, 0}));
        ZcDbObjectPointer<ZcDbLine> gone(erased, ZcDb::kForWrite);
        gone->erase();
    }
    // The list gives ids without saying what happened to each, and here they are not in draw
    // order. The last case below still expects moved, kept, added.
    index.update(drawing.db(), std::vector{added, moved, erased});

    const struct {
        const char* name;
        Box2d box;
        std::vector<ZcDbObjectId> found;
    } cases[] = {
        {"where the moved line was", {4, -1, 6, 1, false}, {}},
        {"where it is now", {4, 199, 6, 201, false}, {moved}},
        {"the erased line", {4, 49, 6, 51, false}, {}},
        {"the untouched line", {4, 99, 6, 101, false}, {kept}},
        {"the added line, beyond the grid", {504, 499, 506, 501, false}, {added}},
        {"everything, in draw order", {-1000, -1000, 1000, 1000, false}, {moved, kept, added}},
    };
    for (const auto& c : cases) EXPECT_EQ(index.query(c.box), c.found) << c.name;
    // The bounds must have grown to the far end of the added line.
    EXPECT_GE(index.bounds().maxX, 510);
}

bool SamePixels(cairo_surface_t* a, cairo_surface_t* b)
{
    // Cairo may still hold drawing back; a flush makes the bytes read below current.
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int height = cairo_image_surface_get_height(a);
    const int stride = cairo_image_surface_get_stride(a);
    // Height and stride are compared first, since memcmp then reads height * stride bytes from
    // both images.
    return height == cairo_image_surface_get_height(b) && stride == cairo_image_surface_get_stride(b) &&
           std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                       static_cast<std::size_t>(height) * stride) == 0;
}

// Pictures of windows across the drawing, culled and not, pixel for pixel; the windows cut through
// entities at their edges.
void ExpectSamePicturesCulled(const ZcDbDatabase& db, const Box2d& extents)
{
    // The options keep a pointer to this index, so it has to live as long as the renderings below.
    const EntityIndex index = EntityIndex::Build(db);
    constexpr int kSteps = 3;
    const double w = extents.width() / kSteps, h = extents.height() / kSteps;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j) {
            RenderOptions options;
            // Each window is 1.3 steps wide and so reaches into the next one. For extents from 0
            // to 100 the first covers x from 0 to 43.3 and the second starts at 33.3.
            options.window = Box2d{extents.minX + i * w, extents.minY + j * h,
                                   extents.minX + (i + 1.3) * w, extents.minY + (j + 1) * h, false};
            options.width = 300;
            options.height = 200;
            const Expected<RenderedImage> whole = RenderImage(db, options);
            // The index is the one difference between the two renderings, so a differing pixel
            // comes from culling.
            options.index = &index;
            const Expected<RenderedImage> culled = RenderImage(db, options);
            ASSERT_TRUE(whole.ok() && culled.ok());
            EXPECT_TRUE(SamePixels(whole->image.get(), culled->image.get())) << "window " << i << ", " << j;
        }
}

TEST(EntityIndex, CulledPicturesAreTheSameOnAFixture)
{
    TestDrawing drawing;
    drawing.add(new ZcDbLine({0, 0, 0}, {100, 100, 0}));
    drawing.add(new ZcDbCircle({50, 50, 0}, {0, 0, 1}, 45));
    drawing.add(new ZcDbArc({20, 80, 0}, 30, 0.3, 2.5));
    // A wide band turning by 150 degrees at x = 62: its mitred tip reaches 5.8 beyond, into the
    // windows from x = 66.7 on.
    drawing.add(WidePolyline({{30, 41.43}, {62, 50}, {30, 58.57}}, 3));
    // The band covers y from 33.0 to 33.8 and the windows meet at 33.33. The lower windows show a
    // strip of it although its vertices at 33.4 lie outside them, so the width must count in its
    // box.
    drawing.add(WidePolyline({{0, 33.4}, {100, 33.4}}, 0.8));
    const ZcDbObjectId block = drawing.addBlock("Post");
    drawing.add(new ZcDbCircle({0, 0, 0}, {0, 0, 1}, 4), block);
    drawing.add(new ZcDbLine({-4, 0, 0}, {4, 0, 0}), block);
    // The posts reach 4 units around points close to the borders of the windows, which lie at 33.3
    // and 66.7. Parts of one post fall into several windows.
    for (const double x : {10.0, 33.0, 66.0, 90.0})
        drawing.add(new ZcDbBlockReference({x, 66.7, 0}, block));
    ExpectSamePicturesCulled(drawing.db(), {0, 0, 100, 100, false});
}

TEST(EntityIndex, CulledPicturesAreTheSameOnSamples)
{
    const std::filesystem::path samples[] = {
        std::filesystem::path(MARVO_SOURCE_DIR) / "tests/platform/render/data/marked_road.dxf",
        "/usr/share/librecad/library/plan/vegetation/v21.dxf",
    };
    for (const auto& sample : samples) {
        if (!std::filesystem::exists(sample)) continue;  // LibreCAD's library is not installed
        const auto db = readDxfFile(sample.string());
        ASSERT_TRUE(db.ok()) << db.error();
        const EntityIndex index = EntityIndex::Build(**db);
        Box2d extents;
        // A box this large serves to list the entities, whose extents are then joined to find the
        // area to cut into windows. Entities that give no extents do not count.
        for (const ZcDbObjectId id : index.query({-1e9, -1e9, 1e9, 1e9, false})) {
            ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
            ZcDbExtents box;
            if (entity && entity->getGeomExtents(box) == Zcad::eOk) {
                extents.add(box.minPoint().to2d());
                extents.add(box.maxPoint().to2d());
            }
        }
        SCOPED_TRACE(sample.string());
        ExpectSamePicturesCulled(**db, extents);
    }
}

}  // namespace
