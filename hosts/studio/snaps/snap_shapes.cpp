/*
 * Turns an entity into the plain curves that snapping and picking work on, in world XY. AddShapes
 * and AddBlockShapes call each other down through nested block references, multiplying the
 * placements on the way, and append the curves found to one list.
 */
#include "hosts/studio/snaps/snap_shapes.h"

#include "platform/db/arc.h"
#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/circle.h"
#include "platform/db/entity_paths.h"
#include "platform/db/layer_table.h"
#include "platform/db/object_pointer.h"
#include "platform/db/ocs.h"
#include "platform/db/plane_transform.h"

namespace {

// Blocks that contain themselves, directly or not, stop here.
constexpr int kMaxNesting = 32;

bool Shown(const ZcDbEntity& entity)
{
    if (!entity.isVisible()) return false;
    ZcDbObjectPointer<ZcDbLayerTableRecord> layer(entity.layerId(), ZcDb::kForRead);
    // A layer that cannot be opened does not hide its entities.
    return !layer || (!layer->isOff() && !layer->isFrozen());
}

ShapeKind KindOf(const ZcDbEntity& entity)
{
    if (ZcDbArc::cast(&entity)) return ShapeKind::kArc;
    if (ZcDbCircle::cast(&entity)) return ShapeKind::kCircle;
    // Whatever is neither arc nor circle counts as a polyline, single lines included.
    return ShapeKind::kPolyline;
}

void AddShapes(ZcDbObjectId id, const ZcGeMatrix3d& toWorld, int depth, std::vector<SnapShape>& out);

void AddBlockShapes(const ZcDbBlockReference& reference, const ZcGeMatrix3d& toWorld, int depth,
                    std::vector<SnapShape>& out)
{
    // The entity asked for is at depth 0, so references at depths 0 to 31 are opened and one at 32
    // gives nothing.
    if (depth >= kMaxNesting) return;
    ZcDbObjectPointer<ZcDbBlockTableRecord> block(reference.blockTableRecord(), ZcDb::kForRead);
    if (!block) return;
    const std::vector<ZcDbObjectId> ids = block->entityIds();
    // The ids are already copied, so the record is closed before going deeper; a block met again
    // inside itself is not still open from here.
    block.close();
    // The rightmost matrix acts first: the block's contents are placed by this reference, then by
    // the references around it.
    const ZcGeMatrix3d inner = toWorld * reference.blockTransform();
    for (const ZcDbObjectId id : ids) AddShapes(id, inner, depth + 1, out);
}

void AddShapes(ZcDbObjectId id, const ZcGeMatrix3d& toWorld, int depth, std::vector<SnapShape>& out)
{
    ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
    // A hidden reference ends here, and its contents are hidden with it.
    if (!entity || entity->isErased() || !Shown(*entity.object())) return;
    if (const auto* reference = ZcDbBlockReference::cast(entity.object())) {
        AddBlockShapes(*reference, toWorld, depth, out);
        return;
    }
    const std::optional<CurvePath> curve = PathOf(*entity.object());
    if (!curve || curve->path.vertices.empty()) return;
    // The entity's own plane (mirrored by an extrusion of -Z) to the world.
    const ZcGeMatrix3d toPlan = toWorld * OcsToWcs(curve->normal);
    const std::optional<PlaneSimilarity> similarity = AsPlaneSimilarity(toPlan);
    if (!similarity) return;
    out.push_back({KindOf(*entity.object()), TransformPath(curve->path, curve->z, toPlan, *similarity)});
}

}  // namespace

std::vector<SnapShape> ShapesOf(ZcDbObjectId entityId)
{
    std::vector<SnapShape> shapes;
    AddShapes(entityId, ZcGeMatrix3d(), 0, shapes);
    return shapes;
}
