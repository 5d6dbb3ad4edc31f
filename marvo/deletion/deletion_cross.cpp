/*
 * Takes an element's extents, projects them to x and y, and draws both diagonals of that rectangle
 * as independent polylines. The element itself is only read.
 */
#include "marvo/deletion/deletion_cross.h"

#include <string>

#include "marvo/toolkit/model_space.h"
#include "platform/db/block_reference.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"

namespace {

constexpr int kColorRed = 1;
constexpr double kCrossWidth = 0.1;

void DrawDiagonal(const ZcGePoint2d& from, const ZcGePoint2d& to, const std::string& layer)
{
    // The new polyline is reopened for write so that its looks can be set; if that fails, this
    // diagonal is skipped.
    const ZcDbObjectPointer<ZcDbPolyline> diagonal(PolylineFromPoints({from, to}),
                                                   ZcDb::kForWrite);
    if (!diagonal)
        return;
    // Two points make a single segment, so index 0 covers the whole line.
    diagonal->setWidthsAt(0, kCrossWidth, kCrossWidth);
    diagonal->setLayer(layer.c_str());
    diagonal->setColorIndex(kColorRed);
}

}  // namespace

void CrossOut(const ZcDbBlockReference& element)
{
    ZcDbExtents extents;
    if (element.getGeomExtents(extents) != Zcad::eOk)
        return;
    const ZcGePoint3d& low = extents.minPoint();
    const ZcGePoint3d& high = extents.maxPoint();
    const std::string layer = element.layer();
    // Extents from (0, 0) to (4, 2) give the lines (0, 0)-(4, 2) and (0, 2)-(4, 0).
    DrawDiagonal({low.x, low.y}, {high.x, high.y}, layer);
    DrawDiagonal({low.x, high.y}, {high.x, low.y}, layer);
}
