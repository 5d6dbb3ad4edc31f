#include "marvo/lines/section_cut.h"

#include <vector>

#include "marvo/geometry/merge_ids.h"
#include "marvo/toolkit/entity_measures.h"
#include "marvo/toolkit/polyline_editing.h"
#include "platform/db/curve.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"

namespace {

// Within this of each other, points are the same end (as the split takes them).
constexpr double kSamePoint = 0.001;

std::vector<ZcDbObjectId> SplitAtBoth(ZcDbObjectId polyline, const ZcGePoint3d& p1,
                                      const ZcGePoint3d& p2)
{
    const std::vector<ZcDbObjectId> atFirst = SplitPolylineAtPoint(polyline, p1);
    std::vector<ZcDbObjectId> parts = atFirst;
    for (const ZcDbObjectId part : atFirst)
        parts = MergeIds(std::move(parts), SplitPolylineAtPoint(part, p2));
    return parts;
}

// The last part that joins the two points.
ZcDbObjectId JoiningPart(const std::vector<ZcDbObjectId>& parts, const ZcGePoint3d& p1,
                         const ZcGePoint3d& p2)
{
    ZcDbObjectId joining;
    for (const ZcDbObjectId part : parts) {
        const ZcDbObjectPointer<ZcDbCurve> curve(part, ZcDb::kForRead);
        if (curve && LineHasEnds(*curve.object(), p1, p2))
            joining = part;
    }
    return joining;
}

}  // namespace

ZcDbObjectId CutToSection(ZcDbObjectId polyline, const ZcGePoint3d& p1, const ZcGePoint3d& p2)
{
    const std::vector<ZcDbObjectId> parts = SplitAtBoth(polyline, p1, p2);
    const ZcDbObjectId section = JoiningPart(parts, p1, p2);
    for (const ZcDbObjectId part : parts) {
        if (part == section)
            continue;
        // A part that cannot be opened is left as it is.
        if (const ZcDbObjectPointer<ZcDbEntity> other(part, ZcDb::kForWrite); other)
            other->erase();
    }
    return section;
}

ZcDbObjectId CutFromPoint(ZcDbObjectId polyline, const ZcGePoint3d& p1)
{
    ZcGePoint3d start;
    if (const ZcDbObjectPointer<ZcDbCurve> curve(polyline, ZcDb::kForRead); curve)
        curve->getStartPoint(start);
    // The split keeps the given polyline as the part from p1 to the end; unsplit, p1 is at one
    // of its ends, and at the end nothing is left to mark.
    const std::vector<ZcDbObjectId> parts = SplitPolylineAtPoint(polyline, p1);
    const bool nothingLeft = parts.size() == 1 && start.distanceTo(p1) > kSamePoint;
    for (std::size_t i = nothingLeft ? 0 : 1; i < parts.size(); ++i) {
        if (const ZcDbObjectPointer<ZcDbEntity> other(parts[i], ZcDb::kForWrite); other)
            other->erase();
    }
    return nothingLeft ? ZcDbObjectId() : polyline;
}

void OpenAtStart(ZcDbPolyline& polyline)
{
    if (!polyline.isClosed() || polyline.numVerts() < 2)
        return;
    ZcGePoint2d start;
    polyline.getPointAt(0, start);
    polyline.addVertexAt(polyline.numVerts(), start);
    polyline.setClosed(false);
}
