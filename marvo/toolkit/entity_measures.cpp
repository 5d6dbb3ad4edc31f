/*
 * Answers simple geometric questions about open entities from the extents and end points the host
 * reports.
 */
#include "marvo/toolkit/entity_measures.h"

#include "platform/db/curve.h"

namespace {

constexpr double kSameEnd = 0.0001;

bool Near(const ZcGePoint3d& a, const ZcGePoint3d& b)
{
    return a.distanceTo(b) < kSameEnd;
}

}  // namespace

double ExtentsWidth(const ZcDbEntity& entity)
{
    ZcDbExtents extents;
    entity.getGeomExtents(extents);
    return extents.maxPoint().x - extents.minPoint().x;
}

bool LineHasEnds(const ZcDbCurve& curve, const ZcGePoint3d& p, const ZcGePoint3d& q)
{
    ZcGePoint3d start, end;
    curve.getStartPoint(start);
    curve.getEndPoint(end);
    // Each point must match a different end, so a closed curve starting and ending at p does not
    // count as joining p to a distant q.
    return (Near(p, end) && Near(q, start)) || (Near(q, end) && Near(p, start));
}
