// Geometric queries of the entities: extents, transformation, intersections and the curve
// queries. Not implemented yet: every query reports eNotImplementedYet.
#include "platform/db/arc.h"
#include "platform/db/block_reference.h"
#include "platform/db/circle.h"
#include "platform/db/hatch.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"

#define MARVO_ENTITY_STUBS(Class)                                                               \
    Zcad::ErrorStatus Class::getGeomExtents(ZcDbExtents&) const { return Zcad::eNotImplementedYet; } \
    Zcad::ErrorStatus Class::transformBy(const ZcGeMatrix3d&) { return Zcad::eNotImplementedYet; } \
    Zcad::ErrorStatus Class::intersectWith(const ZcDbEntity*, std::vector<ZcGePoint3d>&) const \
    {                                                                                         \
        return Zcad::eNotImplementedYet;                                                      \
    }

#define MARVO_CURVE_STUBS(Class)                                                                \
    Zcad::ErrorStatus Class::getStartPoint(ZcGePoint3d&) const { return Zcad::eNotImplementedYet; } \
    Zcad::ErrorStatus Class::getEndPoint(ZcGePoint3d&) const { return Zcad::eNotImplementedYet; } \
    Zcad::ErrorStatus Class::getClosestPointTo(const ZcGePoint3d&, ZcGePoint3d&, bool) const  \
    {                                                                                         \
        return Zcad::eNotImplementedYet;                                                      \
    }                                                                                         \
    Zcad::ErrorStatus Class::getDistAtPoint(const ZcGePoint3d&, double&) const                \
    {                                                                                         \
        return Zcad::eNotImplementedYet;                                                      \
    }                                                                                         \
    Zcad::ErrorStatus Class::getPointAtDist(double, ZcGePoint3d&) const                       \
    {                                                                                         \
        return Zcad::eNotImplementedYet;                                                      \
    }                                                                                         \
    Zcad::ErrorStatus Class::getLength(double&) const { return Zcad::eNotImplementedYet; }    \
    Zcad::ErrorStatus Class::getOffsetCurves(double, std::vector<std::unique_ptr<ZcDbEntity>>&) \
        const                                                                                 \
    {                                                                                         \
        return Zcad::eNotImplementedYet;                                                      \
    }

MARVO_ENTITY_STUBS(ZcDbEntity)
MARVO_CURVE_STUBS(ZcDbCurve)

MARVO_ENTITY_STUBS(ZcDbLine)
MARVO_CURVE_STUBS(ZcDbLine)
MARVO_ENTITY_STUBS(ZcDbArc)
MARVO_CURVE_STUBS(ZcDbArc)
MARVO_ENTITY_STUBS(ZcDbCircle)
MARVO_CURVE_STUBS(ZcDbCircle)
MARVO_ENTITY_STUBS(ZcDbPolyline)
MARVO_CURVE_STUBS(ZcDbPolyline)
MARVO_ENTITY_STUBS(ZcDbLeader)
MARVO_CURVE_STUBS(ZcDbLeader)

MARVO_ENTITY_STUBS(ZcDbText)
MARVO_ENTITY_STUBS(ZcDbMText)
MARVO_ENTITY_STUBS(ZcDbHatch)
MARVO_ENTITY_STUBS(ZcDbBlockReference)
