/*
 * Strikes an entity out with an X over its bounding box. CrossOutEntity reads the extents, then
 * hands each pair of opposite corners to AppendDiagonal, which puts a two-vertex polyline into
 * model space. The entity itself is only read.
 */
#include "marvo/boards/cross_out.h"

#include <memory>
#include <utility>

#include "marvo/toolkit/model_space.h"
#include "platform/db/entity.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"

namespace {

constexpr int kColorRed = 1;
constexpr double kCrossWidth = 0.5;

// One red line of the cross in model space; null when it could not be appended.
ZcDbObjectId AppendDiagonal(const ZcGePoint2d& from, const ZcGePoint2d& to)
{
    auto diagonal = std::make_unique<ZcDbPolyline>(2);
    diagonal->addVertexAt(0, from);
    diagonal->addVertexAt(1, to);
    diagonal->setColorIndex(kColorRed);
    diagonal->setConstantWidth(kCrossWidth);
    if (!AppendToModelSpace(diagonal.get()))
        return {};
    ZcDbPolyline* appended = diagonal.release();
    appended->close();
    return appended->objectId();
}

}  // namespace

std::vector<ZcDbObjectId> CrossOutEntity(ZcDbObjectId entityId)
{
    ZcDbExtents extents;
    {
        // The entity is open only within this scope, before anything is appended. One that reports
        // no extents gets no cross.
        const ZcDbObjectPointer<ZcDbEntity> entity(entityId, ZcDb::kForRead);
        if (!entity || entity->getGeomExtents(extents) != Zcad::eOk)
            return {};
    }
    const ZcGePoint3d& low = extents.minPoint();
    const ZcGePoint3d& high = extents.maxPoint();
    // Extents from (0, 0) to (40, 20) give the lines (40, 20) to (0, 0) and (40, 0) to (0, 20); z
    // is dropped.
    const std::pair<ZcGePoint2d, ZcGePoint2d> diagonals[] = {
        {{high.x, high.y}, {low.x, low.y}},
        {{high.x, low.y}, {low.x, high.y}},
    };
    std::vector<ZcDbObjectId> ids;
    // A refused line does not stop the other, so the list may hold one id.
    for (const auto& [from, to] : diagonals) {
        if (const ZcDbObjectId id = AppendDiagonal(from, to); !id.isNull())
            ids.push_back(id);
    }
    return ids;
}
