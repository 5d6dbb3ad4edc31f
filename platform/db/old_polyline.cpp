/*
 * Turns a carried POLYLINE and its VERTEX sub-entities into an OldPolyline by reading numbers from
 * their group codes. The header's widths are read before the vertices, which fall back on them,
 * and equal widths are folded into one at the end.
 */
#include "platform/db/old_polyline.h"

#include <cstdlib>

#include "platform/db/carried_object.h"
#include "platform/db/object_pointer.h"

namespace {

// The first value of a group code among the carried groups, or the fallback.
double GroupValue(const ZcDbObject& object, int code, double fallback = 0.0)
{
    for (const ZcDbCarriedTagView& t : object.carriedTags())
        if (t.tag.code == code) return std::strtod(t.tag.value.data(), nullptr);
    // Used only when the code is absent; a value that is not a number reads as 0.
    return fallback;
}

// One width all along becomes the constant width, as a lightweight polyline keeps it.
void TakeConstantWidth(OldPolyline& polyline)
{
    const double width = polyline.vertices.empty() ? 0.0 : polyline.vertices.front().startWidth;
    // The comparison is exact, and one differing width leaves all vertices as they are.
    for (const ZcDbPolyline::Vertex& v : polyline.vertices)
        if (v.startWidth != width || v.endWidth != width) return;
    polyline.constantWidth = width;
    for (ZcDbPolyline::Vertex& v : polyline.vertices) v.startWidth = v.endWidth = -1.0;
}

}  // namespace

std::optional<OldPolyline> ReadOldPolyline(const ZcDbCarriedEntity& entity)
{
    if (entity.dxfName() != "POLYLINE") return std::nullopt;
    const int flags = static_cast<int>(GroupValue(entity, 70));
    constexpr int kClosed = 1, kThreeD = 8, kMesh = 16 | 64;
    // Either bit is enough: flags 17 is refused, while 9 gives a closed 3-D polyline.
    if (flags & kMesh) return std::nullopt;
    OldPolyline polyline;
    polyline.closed = (flags & kClosed) != 0;
    polyline.threeD = (flags & kThreeD) != 0;
    polyline.elevation = GroupValue(entity, 30);
    // A 3-D polyline's vertices are world points.
    if (!polyline.threeD)
        polyline.normal = {GroupValue(entity, 210), GroupValue(entity, 220),
                           GroupValue(entity, 230, 1.0)};
    const double startWidth = GroupValue(entity, 40), endWidth = GroupValue(entity, 41);
    for (const ZcDbObjectId id : entity.subEntityIds()) {
        const ZcDbObjectPointer<ZcDbCarriedEntity> vertex(id, ZcDb::kForRead);
        if (!vertex || vertex->dxfName() != "VERTEX") continue;
        const ZcDbObject& v = *vertex.object();
        // Must run before the push_back, while the list is still empty, so that only the first
        // accepted vertex sets the height.
        if (polyline.threeD && polyline.vertices.empty()) polyline.elevation = GroupValue(v, 30);
        polyline.vertices.push_back({{GroupValue(v, 10), GroupValue(v, 20)}, GroupValue(v, 42),
                                     GroupValue(v, 40, startWidth), GroupValue(v, 41, endWidth)});
    }
    TakeConstantWidth(polyline);
    return polyline;
}
