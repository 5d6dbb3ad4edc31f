/*
 * Checks the stored placement values of a block reference first and computes its extents only when
 * those are finite.
 */
#include "marvo/toolkit/finite_placement.h"

#include <cmath>

#include "platform/db/block_reference.h"
#include "platform/ge/extents.h"

namespace {

bool IsFinite(const ZcGePoint3d& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace

bool HasFinitePlacement(const ZcDbBlockReference& reference)
{
    const ZcGeScale3d& scale = reference.scaleFactors();
    if (!IsFinite(reference.position()) || !std::isfinite(reference.rotation()) ||
        !std::isfinite(scale.sx) || !std::isfinite(scale.sy) || !std::isfinite(scale.sz))
        return false;
    // A block with nothing in it has no extents to overflow.
    ZcDbExtents extents;
    // Finite factors can still overflow: a scale of 1e300 on geometry 1e10 units wide exceeds the
    // largest double, about 1.8e308.
    return reference.getGeomExtents(extents) != Zcad::eOk ||
           (IsFinite(extents.minPoint()) && IsFinite(extents.maxPoint()));
}
