/*
 * Visits a layout's entities recursively and decides, for each, whether it is hidden, opened up
 * into a block or a viewport, or handed to DrawEntity. The BlockContext passed down carries the
 * transform and inherited properties of the enclosing blocks. Two members change what an entity
 * means while they are set: modelSpace_ makes viewports into windows, and viewport_ adds that
 * window's frozen layers. Draw orders of nested blocks are kept for the walker's lifetime, so a
 * walker should not outlive a change to the blocks it has visited.
 */
#include "platform/render/drawing_walker.h"

#include <algorithm>
#include <cstdlib>

#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/carried_object.h"
#include "platform/db/object_pointer.h"
#include "platform/db/sortents_table.h"
#include "platform/render/entity_drawers.h"
#include "platform/render/plane_paths.h"
#include "platform/render/shown_block.h"

namespace {

// Blocks that contain themselves, directly or not, stop here.
constexpr int kMaxNesting = 32;

std::string KindName(const ZcDbEntity& entity)
{
    // Carried entities share one class, so their stored DXF name tells the kinds apart.
    if (const auto* carried = ZcDbCarriedEntity::cast(&entity)) return carried->dxfName();
    return entity.isA()->name();
}

// Block coordinates to the coordinates the reference lives in.
Affine2d BlockToOuter(const ZcDbBlockReference& reference, const ZcGePoint3d& origin)
{
    // The product applies from right to left: origin, scale, rotation, position, then plane. With
    // origin (1,0), scale 2, a quarter turn and position (10,0), block point (2,0) goes to (1,0),
    // (2,0), (0,2) and ends at (10,2).
    const ZcGeScale3d& s = reference.scaleFactors();
    const ZcGePoint3d& p = reference.position();
    return OcsToWorld(reference.normal()) * Affine2d::translation(p.x, p.y) *
           Affine2d::rotation(reference.rotation()) * Affine2d::scaling(s.sx, s.sy) *
           Affine2d::translation(-origin.x, -origin.y);
}

// A dimension's picture block stands in the dimension's plane.
Affine2d DimensionToOuter(const ZcDbEntity& dimension)
{
    // Stays in force for a dimension that carries no 210, 220 or 230 group, which hold the
    // normal's three components.
    ZcGeVector3d normal(0, 0, 1);
    for (const auto& t : dimension.carriedTags()) {
        const double value = std::strtod(t.tag.value.data(), nullptr);
        if (t.tag.code == 210) normal.x = value;
        if (t.tag.code == 220) normal.y = value;
        if (t.tag.code == 230) normal.z = value;
    }
    return OcsToWorld(normal);
}

}  // namespace

std::vector<ZcDbObjectId> BlockDrawOrder(ZcDbObjectId blockId)
{
    ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForRead);
    if (!block) return {};
    std::vector<ZcDbObjectId> ids;
    ZcDbSortentsTable* table = nullptr;
    if (block->getSortentsTable(table, ZcDb::kForRead) == Zcad::eOk) {
        const auto es = table->getFullDrawOrder(ids);
        // The table came back open through a raw pointer, so it is closed by hand before either
        // way out.
        table->close();
        if (es == Zcad::eOk) return ids;
        // Whatever the failed call wrote is dropped, so the fallback below cannot list an entity
        // twice.
        ids.clear();
    }
    for (const ZcDbObjectId id : block->entityIds())
        if (!id.isErased()) ids.push_back(id);
    return ids;
}

DrawingWalker::DrawingWalker(DrawingStyles& styles, GraphicsSink& sink)
    : styles_(styles), sink_(sink)
{
}

void DrawingWalker::drawLayout(ZcDbObjectId blockId,
                               const std::function<void(std::size_t, std::size_t)>& progress)
{
    drawEntities(BlockDrawOrder(blockId), progress);
}

void DrawingWalker::drawEntities(std::span<const ZcDbObjectId> ids,
                                 const std::function<void(std::size_t, std::size_t)>& progress)
{
    const BlockContext top;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        drawEntity(ids[i], top);
        if (progress) progress(i + 1, ids.size());
    }
}

void DrawingWalker::drawPaperLayout(ZcDbObjectId paperSpaceId, ZcDbObjectId modelSpaceId,
                                    const std::function<void(std::size_t, std::size_t)>& progress)
{
    // A non-null id here is what makes drawEntity treat viewports as windows; it is cleared
    // afterwards so that a later drawLayout does not.
    modelSpace_ = modelSpaceId;
    drawLayout(paperSpaceId, progress);
    modelSpace_ = {};
}

void DrawingWalker::drawEntity(ZcDbObjectId id, const BlockContext& context)
{
    ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
    if (!entity) return;
    const EntityLook look = LookOf(*entity.object(), context, styles_);
    // Tested ahead of the block reference branch because a frozen layer hides an insert with all
    // its contents, while a layer that is off hides only what lies on it.
    if (frozen(*look.layer)) return;
    if (const auto* reference = ZcDbBlockReference::cast(entity.object())) {
        // An insert on a layer that is only off still shows what it holds on other layers.
        if (entity->isVisible()) drawReference(*reference, look, context);
        return;
    }
    // Viewports standing on the paper itself are windows onto the model space, those in blocks or
    // in the model space are not; what they show appears even when the layer of their frame is off.
    if (!modelSpace_.isNull() && IsViewport(*entity.object())) {
        // The viewport_ test keeps a viewport met inside the model space from opening the model
        // space again without end.
        if (!viewport_ && context.depth == 0 && entity->isVisible()) drawViewport(*entity.object(), look);
        return;
    }
    if (!look.shown) return;
    if (const ZcDbObjectId block = BlockShownBy(*entity.object()); !block.isNull()) {
        // Past the nesting limit the picture is dropped silently; it is not counted as skipped,
        // since the kind does have one.
        if (context.depth < kMaxNesting) drawBlock(block, InnerContext(context, look, DimensionToOuter(*entity.object())));
        return;
    }
    if (!DrawEntity(*entity.object(), {sink_, styles_, context, look})) skip(*entity.object());
}

void DrawingWalker::drawViewport(const ZcDbEntity& viewport, const EntityLook& look)
{
    const std::optional<ViewportView> view = ReadViewport(viewport);
    if (!view) return;
    const Path2d frame = view->frame();
    // A fresh context, so model entities inherit nothing from the viewport entity or its layer.
    BlockContext model;
    model.toWorld = view->modelToPaper();
    // Points at a local, so it has to be reset before this method returns.
    viewport_ = &*view;
    // The frame is already in paper coordinates, hence the empty transform. Nothing may return
    // between this push and the pop below.
    sink_.pushClip({&frame, 1}, {}, FillRule::kNonZero);
    for (const ZcDbObjectId id : drawOrder(modelSpace_)) drawEntity(id, model);
    sink_.popClip();
    viewport_ = nullptr;
    // Stroked after the clip is gone, which would otherwise cut off the outer half of the line's
    // width.
    if (look.shown) sink_.stroke(frame, {}, look.pen());
}

bool DrawingWalker::frozen(const LayerLook& layer) const
{
    return layer.frozen || (viewport_ && std::ranges::find(viewport_->frozenLayers, layer.id) !=
                                             viewport_->frozenLayers.end());
}

void DrawingWalker::drawBlock(ZcDbObjectId blockId, const BlockContext& inner)
{
    // The recursion may add other blocks to orders_ while this list is being read; the reference
    // survives because the map's elements stay in place.
    for (const ZcDbObjectId id : drawOrder(blockId)) drawEntity(id, inner);
}

void DrawingWalker::drawReference(const ZcDbBlockReference& reference, const EntityLook& look,
                                  const BlockContext& context)
{
    if (context.depth < kMaxNesting) {
        ZcDbObjectPointer<ZcDbBlockTableRecord> block(reference.blockTableRecord(), ZcDb::kForRead);
        if (block) {
            const BlockContext inner =
                InnerContext(context, look, BlockToOuter(reference, block->origin()));
            // The inner context has already taken the origin, so the record need not stay open
            // during the whole descent.
            block.close();
            drawBlock(reference.blockTableRecord(), inner);
        }
    }
    // Attributes stand in the reference's own coordinates and take its ByBlock properties.
    BlockContext attributes = InnerContext(context, look, {});
    for (const ZcDbObjectId id : reference.attributeIds()) {
        ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForRead);
        if (!attribute || attribute->isErased() || attribute->isInvisible()) continue;
        const EntityLook attributeLook = LookOf(*attribute.object(), attributes, styles_);
        if (attributeLook.shown)
            DrawEntity(*attribute.object(), {sink_, styles_, attributes, attributeLook});
    }
}

const std::vector<ZcDbObjectId>& DrawingWalker::drawOrder(ZcDbObjectId blockId)
{
    const auto [it, added] = orders_.try_emplace(blockId);
    if (added) it->second = BlockDrawOrder(blockId);
    return it->second;
}

void DrawingWalker::skip(const ZcDbEntity& entity) { ++skipped_[KindName(entity)]; }
