#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "marvo/toolkit/block_attributes.h"
#include "marvo/toolkit/block_definitions.h"
#include "marvo/toolkit/model_space.h"
#include "platform/db/attribute.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"

// Blocks and elements of a plan, made in the working drawing by the test itself.
namespace plan {

// A block holding one closed rectangle between the corners.
inline void DefineRectangleBlock(const std::string& name, const ZcGePoint2d& low,
                                 const ZcGePoint2d& high)
{
    const BlockDefinition block = GetOrCreateBlockDefinition(name, ZcDb::kForWrite);
    auto outline = std::make_unique<ZcDbPolyline>();
    for (const ZcGePoint2d& corner :
         {low, ZcGePoint2d(high.x, low.y), high, ZcGePoint2d(low.x, high.y)})
        outline->addVertexAt(outline->numVerts(), corner);
    outline->setClosed(true);
    AppendToModelSpace(outline.get(), block.object());
    outline.release()->close();
}

// A description block: attribute definitions with their default texts, one a unit above the
// other.
inline void DefineDescriptionBlock(const std::string& name,
                                   const std::vector<std::pair<std::string, std::string>>& tags)
{
    const BlockDefinition block = GetOrCreateBlockDefinition(name, ZcDb::kForWrite);
    double y = 0.0;
    for (const auto& [tag, text] : tags) {
        auto definition = std::make_unique<ZcDbAttributeDefinition>();
        definition->setTag(tag.c_str());
        definition->setTextString(text.c_str());
        definition->setPosition(ZcGePoint3d(0, y++, 0));
        definition->setHeight(0.5);
        AppendToModelSpace(definition.get(), block.object());
        definition.release()->close();
    }
}

inline ZcDbObjectId Insert(const std::string& name, const ZcGePoint3d& at, double rotation = 0.0,
                           const char* layer = "Plan")
{
    const BlockReference reference =
        InsertBlockWithAttributes(name, at, ZcGeScale3d(1.0), rotation);
    reference->setLayer(layer);
    return reference->objectId();
}

// An entity that is no block reference, on the layer "Plan".
template <class Entity>
ZcDbObjectId Add(std::unique_ptr<Entity> entity)
{
    entity->setLayer("Plan");
    AppendToModelSpace(entity.get());
    const ZcDbObjectId id = entity->objectId();
    entity.release()->close();
    return id;
}

inline std::string LayerOf(ZcDbObjectId id)
{
    const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
    return entity->layer();
}

inline std::map<std::string, std::string> AttributeTexts(ZcDbObjectId referenceId)
{
    std::map<std::string, std::string> texts;
    const ZcDbObjectPointer<ZcDbBlockReference> reference(referenceId, ZcDb::kForRead);
    for (const ZcDbObjectId id : reference->attributeIds()) {
        const ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForRead);
        texts[attribute->tag()] = attribute->textString();
    }
    return texts;
}

// A cross drawn by the command: its diagonal, width, colour and layer.
struct Diagonal {
    ZcGePoint2d from, to;
    double startWidth, endWidth;
    int colorIndex;
    std::string layer;
    bool closed;
};

// The two-vertex polylines among the ids.
inline std::vector<Diagonal> DiagonalsAmong(const std::vector<ZcDbObjectId>& ids)
{
    std::vector<Diagonal> diagonals;
    for (const ZcDbObjectId id : ids) {
        const ZcDbObjectPointer<ZcDbPolyline> polyline(id, ZcDb::kForRead);
        if (!polyline || polyline->numVerts() != 2)
            continue;
        Diagonal diagonal{polyline->vertices()[0].point, polyline->vertices()[1].point, 0, 0,
                          polyline->colorIndex(), polyline->layer(), polyline->isClosed()};
        polyline->getWidthsAt(0, diagonal.startWidth, diagonal.endWidth);
        diagonals.push_back(diagonal);
    }
    return diagonals;
}

}  // namespace plan
