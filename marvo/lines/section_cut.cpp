#include "marvo/lines/section_cut.h"

#include <vector>

#include "marvo/geometry/merge_ids.h"
#include "marvo/toolkit/entity_measures.h"
#include "marvo/toolkit/polyline_editing.h"
#include "platform/db/curve.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"

namespace {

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

void OpenAtStart(ZcDbPolyline& polyline)
{
    if (!polyline.isClosed() || polyline.numVerts() < 2)
        return;
    ZcGePoint2d start;
    polyline.getPointAt(0, start);
    polyline.addVertexAt(polyline.numVerts(), start);
    polyline.setClosed(false);
}
