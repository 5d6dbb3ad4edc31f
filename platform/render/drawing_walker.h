#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/object_id.h"
#include "platform/render/entity_look.h"
#include "platform/render/graphics_sink.h"
#include "platform/render/viewport_view.h"

class ZcDbBlockReference;
class ZcDbEntity;

// Entities without a picture, counted by kind ("DIMENSION" → 3).
using SkippedKinds = std::map<std::string, std::size_t>;

// Walks a layout's entities in draw order, into the blocks they reference, and sends what each
// shows to a sink; hidden layers, invisible entities and kinds without a picture send nothing.
class DrawingWalker {
public:
    DrawingWalker(DrawingStyles& styles, GraphicsSink& sink);

    // progress(done, total) after each top-level entity.
    void drawLayout(ZcDbObjectId blockId,
                    const std::function<void(std::size_t, std::size_t)>& progress = {});
    // Some top-level entities of a layout, in the order given.
    void drawEntities(std::span<const ZcDbObjectId> ids,
                      const std::function<void(std::size_t, std::size_t)>& progress = {});
    // A paper space layout: its entities, and the model space through each of its viewports.
    void drawPaperLayout(ZcDbObjectId paperSpaceId, ZcDbObjectId modelSpaceId,
                         const std::function<void(std::size_t, std::size_t)>& progress = {});
    const SkippedKinds& skipped() const { return skipped_; }

private:
    void drawEntity(ZcDbObjectId id, const BlockContext& context);
    void drawReference(const ZcDbBlockReference& reference, const EntityLook& look,
                       const BlockContext& context);
    void drawBlock(ZcDbObjectId blockId, const BlockContext& inner);
    void drawViewport(const ZcDbEntity& viewport, const EntityLook& look);
    bool frozen(const LayerLook& layer) const;
    const std::vector<ZcDbObjectId>& drawOrder(ZcDbObjectId blockId);
    void skip(const ZcDbEntity& entity);

    DrawingStyles& styles_;
    GraphicsSink& sink_;
    SkippedKinds skipped_;
    ZcDbObjectId modelSpace_;  // while a paper space layout is drawn
    const ViewportView* viewport_ = nullptr;  // while the model space is drawn through it
    std::unordered_map<ZcDbObjectId, std::vector<ZcDbObjectId>> orders_;
};

// A block's entities in the order they are drawn: by the block's draw-order table when it has
// one, else as they were added.
std::vector<ZcDbObjectId> BlockDrawOrder(ZcDbObjectId blockId);
