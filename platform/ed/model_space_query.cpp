/*
 * Finds model-space entities by pick point or by window. NearestEntity goes through the whole
 * model space and measures plan distances in world coordinates. The window tests take one entity
 * at a time and compare its box in user coordinates, where the window's sides are parallel to the
 * axes. Only the edge test for curves goes back to world coordinates. Entities are opened for
 * reading, and one that cannot be opened counts as not found.
 */
#include "platform/ed/model_space_query.h"

#include <algorithm>
#include <limits>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/db/block_table.h"
#include "platform/db/curve.h"
#include "platform/db/database.h"
#include "platform/db/entity_paths.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/editor.h"
#include "platform/ed/sysvar_table.h"

namespace {

double DistanceToBox(const ZcGePoint3d& p, const ZcDbExtents& box)
{
    // How far v lies outside lo..hi, and 0 within it: 12 against 0..10 gives max(-12, 0, 2) = 2. A
    // pick anywhere inside a text's box is thus at distance 0.
    const auto gap = [](double v, double lo, double hi) { return std::max({lo - v, 0.0, v - hi}); };
    const double dx = gap(p.x, box.minPoint().x, box.maxPoint().x);
    const double dy = gap(p.y, box.minPoint().y, box.maxPoint().y);
    return std::hypot(dx, dy);
}

// How far the entity is from the point in plan, whatever the heights: along the path for curves
// (old-style polylines too), to the box around it for the others (texts, blocks, hatches).
double DistanceTo(const ZcDbEntity& entity, const ZcGePoint3d& p)
{
    if (const auto curve = PlanPathOf(entity)) {
        // A path that yields no closest point falls through to the box.
        if (const auto closest = PathClosestPoint(curve->path, p.to2d()))
            return closest->point.distanceTo(p.to2d());
    }
    ZcDbExtents extents;
    // An infinite distance keeps an entity without extents from passing the pick-box test.
    if (entity.getGeomExtents(extents) != Zcad::eOk || extents.isEmpty())
        return std::numeric_limits<double>::infinity();
    return DistanceToBox(p, extents);
}

// The entity's extents in user coordinates.
std::optional<ZcDbExtents> UserExtents(const ZcDbEntity& entity, const ZcGeMatrix3d& userToWorld)
{
    ZcDbExtents extents;
    if (entity.getGeomExtents(extents) != Zcad::eOk || extents.isEmpty())
        return std::nullopt;
    // Extents come in world coordinates, so the inverse is needed to compare them with the
    // window's corners.
    extents.transformBy(userToWorld.inverse());
    return extents;
}

ZcDbExtents WindowBox(const SelectionWindow& window)
{
    ZcDbExtents box(window.corner1, window.corner2);
    // A window is a plan area: every height is inside.
    const double huge = std::numeric_limits<double>::max();
    // The added points repeat the box's own x and y, so only its height range grows. Without them
    // an entity at height 5 would fall outside a window picked at height 0.
    box.addPoint({box.minPoint().x, box.minPoint().y, -huge});
    box.addPoint({box.maxPoint().x, box.maxPoint().y, huge});
    return box;
}

bool BoxesOverlap(const ZcDbExtents& a, const ZcDbExtents& b)
{
    // Boxes that only touch overlap too, as 0..10 and 10..20 do; heights are not compared.
    return a.minPoint().x <= b.maxPoint().x && b.minPoint().x <= a.maxPoint().x &&
           a.minPoint().y <= b.maxPoint().y && b.minPoint().y <= a.maxPoint().y;
}

// True when the curve meets an edge of the window.
std::optional<bool> CurveMeetsEdges(const ZcDbCurve& curve, const SelectionWindow& window)
{
    const ZcDbExtents box(window.corner1, window.corner2);
    const ZcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
    // Listed in order around the window, so that each corner and the next form an edge; the % 4
    // below closes the last edge back to the first corner.
    const ZcGePoint3d corners[] = {{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}};
    for (int i = 0; i < 4; ++i) {
        const ZcDbLine edge(window.userToWorld * corners[i], window.userToWorld * corners[(i + 1) % 4]);
        std::vector<ZcGePoint3d> points;
        // An empty result means the intersection could not be worked out, which is different from
        // false, no edge met.
        if (curve.intersectWith(&edge, points) != Zcad::eOk)
            return std::nullopt;
        if (!points.empty())
            return true;
    }
    return false;
}

}  // namespace

std::vector<ZcDbObjectId> ModelSpaceEntities()
{
    const ZcDbDatabase* db = zcdbWorkingDatabase();
    if (!db)
        return {};
    ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(db->modelSpaceId(), ZcDb::kForRead);
    if (!modelSpace)
        return {};
    std::vector<ZcDbObjectId> ids;
    for (const ZcDbObjectId id : modelSpace->entityIds())
        if (!id.isErased())
            ids.push_back(id);
    return ids;
}

// With PICKBOX at 3 and 0.1 units to a pixel this is 0.3 drawing units.
double PickAperture() { return HostVariableShort("PICKBOX", 3) * ViewUnitsPerPixel(); }

ZcDbObjectId NearestEntity(const ZcGePoint3d& worldPoint)
{
    const double aperture = PickAperture();
    ZcDbObjectId nearest;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const ZcDbObjectId id : ModelSpaceEntities()) {
        ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
        if (!entity)
            continue;
        const double distance = DistanceTo(*entity.object(), worldPoint);
        // The second <= lets a later entity at the same distance replace an earlier one. As the
        // ids come in drawing order, the one drawn last wins; with < it would be the first.
        if (distance <= aperture && distance <= nearestDistance) {
            nearest = id;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool InsideWindow(ZcDbObjectId id, const SelectionWindow& window)
{
    ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
    if (!entity)
        return false;
    const std::optional<ZcDbExtents> extents = UserExtents(*entity.object(), window.userToWorld);
    if (!extents)
        return false;
    const ZcDbExtents box = WindowBox(window);
    // Two opposite corners inside the window put the whole box inside.
    return box.contains(extents->minPoint()) && box.contains(extents->maxPoint());
}

bool CrossesWindow(ZcDbObjectId id, const SelectionWindow& window)
{
    ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
    if (!entity)
        return false;
    const std::optional<ZcDbExtents> extents = UserExtents(*entity.object(), window.userToWorld);
    // The box test comes first because it settles most misses without intersecting curves.
    if (!extents || !BoxesOverlap(*extents, ZcDbExtents(window.corner1, window.corner2)))
        return false;
    const auto* curve = ZcDbCurve::cast(entity.object());
    // Entities that are not curves are judged by their box alone. A curve wholly inside meets no
    // edge, so it has to be accepted before the edge test.
    if (!curve || InsideWindow(id, window))
        return true;
    // A curve whose box overlaps the window may still pass it by; one that neither lies inside
    // nor meets an edge does.
    return CurveMeetsEdges(*curve, window).value_or(true);
}
