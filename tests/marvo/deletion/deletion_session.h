#pragma once

#include <memory>
#include <string>
#include <vector>

#include "marvo/toolkit/block_attributes.h"
#include "marvo/toolkit/model_space.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "tests/marvo/ui/plan_content.h"

// Elements of a plan, made in the working drawing by the test itself.
namespace plan {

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
