/*
 * Grows an axis-aligned box point by point: setting, merging and transforming all go through
 * addPoint, whose first point replaces whatever an empty box holds.
 */
#include "platform/ge/extents.h"

#include <algorithm>

#include "platform/ge/matrix3d.h"

ZcDbExtents::ZcDbExtents(const ZcGePoint3d& a, const ZcGePoint3d& b) { set(a, b); }

void ZcDbExtents::set(const ZcGePoint3d& a, const ZcGePoint3d& b)
{
    empty_ = true;
    addPoint(a);
    addPoint(b);
}

void ZcDbExtents::addPoint(const ZcGePoint3d& p)
{
    if (empty_) {
        min_ = max_ = p;
        empty_ = false;
        return;
    }
    min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y), std::min(min_.z, p.z)};
    max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y), std::max(max_.z, p.z)};
}

void ZcDbExtents::addExt(const ZcDbExtents& e)
{
    // An empty box still holds default points, which would pull the origin in.
    if (e.empty_) return;
    addPoint(e.min_);
    addPoint(e.max_);
}

void ZcDbExtents::transformBy(const ZcGeMatrix3d& m)
{
    if (empty_) return;
    // Copies, because addPoint overwrites min_ and max_ during the loop.
    const ZcGePoint3d lo = min_, hi = max_;
    empty_ = true;
    // The bits of i choose the corner: 5 is binary 101, so high x, low y, high z.
    for (int i = 0; i < 8; ++i)
        addPoint(m * ZcGePoint3d(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z));
}

bool ZcDbExtents::contains(const ZcGePoint3d& p, double tol) const
{
    return !empty_ && p.x >= min_.x - tol && p.x <= max_.x + tol && p.y >= min_.y - tol &&
           p.y <= max_.y + tol && p.z >= min_.z - tol && p.z <= max_.z + tol;
}
