/*
 * Builds and checks the boundary loops of a hatch. Source entities are opened for read and their
 * geometry is copied into a loop: a lone polyline keeps its vertices and bulges, other boundaries
 * become line and arc edges. The source ids stay with the loop, so that an associative hatch can
 * register itself as a reactor once it has an id. Later changes to an entity do not alter the
 * copied geometry here.
 */
#include "platform/db/hatch.h"

#include <cmath>
#include <cstring>

#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/object_slot.h"
#include "platform/db/polyline.h"

ZCRX_DEFINE_MEMBERS(ZcDbHatch, ZcDbEntity)

Zcad::ErrorStatus ZcDbHatch::setPattern(HatchPatternType type, const char* name)
{
    if (!name || !*name)
        return Zcad::eInvalidInput;
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    patternType_ = type;
    patternName_ = name;
    // The comparison is case-sensitive: "Solid" is stored as a name but does not make a solid
    // fill.
    solidFill_ = std::strcmp(name, "SOLID") == 0;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbHatch::setAssociative(bool on) { return setField(associative_, on); }
Zcad::ErrorStatus ZcDbHatch::setHatchStyle(HatchStyle style)
{
    return setField(style_, static_cast<std::int16_t>(style));
}
Zcad::ErrorStatus ZcDbHatch::setElevation(double z) { return setField(elevation_, z); }
Zcad::ErrorStatus ZcDbHatch::setNormal(const ZcGeVector3d& n) { return setField(normal_, n.normal()); }

namespace {

ZcDbHatchEdge lineEdge(const ZcGePoint2d& a, const ZcGePoint2d& b)
{
    ZcDbHatchEdge e;
    e.type = ZcDbHatchEdge::kLine;
    e.start = a;
    e.end = b;
    return e;
}

ZcDbHatchEdge arcEdge(const ZcGePoint2d& center, double radius, double start, double end,
                      bool ccw)
{
    ZcDbHatchEdge e;
    e.type = ZcDbHatchEdge::kCircularArc;
    e.center = center;
    e.radius = radius;
    e.startAngle = start;
    e.endAngle = end;
    e.counterClockwise = ccw;
    return e;
}

// A polyline segment from a to b with the bulge as an edge. Clockwise arcs keep their angles
// measured clockwise, as drawing files store them.
ZcDbHatchEdge segmentEdge(const ZcGePoint2d& a, const ZcGePoint2d& b, double bulge)
{
    if (bulge == 0.0)
        return lineEdge(a, b);
    const double chord = a.distanceTo(b);
    // With a = (0,0), b = (4,0) and bulge 0.5 the chord is 4, the radius 4 * 1.25 / 2 = 2.5 and
    // the offset 4 * 0.75 / 2 = 1.5. The centre is then (2, 1.5), which is 2.5 from both ends.
    // Bulge -0.5 gives the same radius with the centre at (2, -1.5).
    const double radius = chord * (1.0 + bulge * bulge) / (4.0 * std::abs(bulge));
    // The centre lies on the chord's perpendicular bisector, to the left for a positive offset.
    const double offset = chord * (1.0 - bulge * bulge) / (4.0 * bulge);
    // The chord direction turned a quarter turn to the left, at unit length; the signed offset
    // along it picks the side.
    const double nx = -(b.y - a.y) / chord, ny = (b.x - a.x) / chord;
    const ZcGePoint2d c((a.x + b.x) / 2 + nx * offset, (a.y + b.y) / 2 + ny * offset);
    const double sa = std::atan2(a.y - c.y, a.x - c.x);
    const double ea = std::atan2(b.y - c.y, b.x - c.x);
    if (bulge > 0)
        return arcEdge(c, radius, sa, ea, true);
    // Negated to match the clockwise convention that TransformEdge() undoes before it maps the
    // angles.
    return arcEdge(c, radius, -sa, -ea, false);
}

void addEntityEdges(const ZcDbEntity* entity, ZcDbHatchLoop& loop)
{
    if (const auto* line = ZcDbLine::cast(entity)) {
        loop.edges.push_back(lineEdge(line->startPoint().to2d(), line->endPoint().to2d()));
    } else if (const auto* arc = ZcDbArc::cast(entity)) {
        loop.edges.push_back(arcEdge(arc->center().to2d(), arc->radius(), arc->startAngle(),
                                     arc->endAngle(), true));
    } else if (const auto* circle = ZcDbCircle::cast(entity)) {
        // A full circle is a single edge from 0 to 2 pi, which closes on itself.
        loop.edges.push_back(arcEdge(circle->center().to2d(), circle->radius(), 0.0, 2 * M_PI, true));
    } else if (const auto* pl = ZcDbPolyline::cast(entity)) {
        const auto& v = pl->vertices();
        // An open polyline has one segment fewer than vertices. For an empty one the unsigned
        // subtraction wraps to a huge number, and the size test in the loop condition keeps the
        // body from running.
        const std::size_t segments = pl->isClosed() ? v.size() : v.size() - 1;
        // The modulo joins the last vertex of a closed polyline back to the first: with 4
        // vertices, segment 3 runs from v[3] to v[0].
        for (std::size_t i = 0; i < segments && v.size() > 1; ++i)
            loop.edges.push_back(segmentEdge(v[i].point, v[(i + 1) % v.size()].point, v[i].bulge));
    }
}

}  // namespace

Zcad::ErrorStatus ZcDbHatch::appendLoop(std::int32_t loopType, const std::vector<ZcDbObjectId>& ids)
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    if (ids.empty())
        return Zcad::eInvalidInput;
    // The loop is built aside and added only when all the entities were read, so a failure half
    // way leaves the hatch's loops as they were.
    ZcDbHatchLoop loop;
    loop.type = loopType;
    loop.sourceIds = ids;
    for (const ZcDbObjectId& id : ids) {
        ZcDbEntity* entity = nullptr;
        if (const auto es = zcdbOpenObject(entity, id, ZcDb::kForRead); es != Zcad::eOk)
            return es;
        const auto* pl = ZcDbPolyline::cast(entity);
        // A polyline among several entities does not come here; it is split into edges so that it
        // can join the others.
        if (ids.size() == 1 && pl) {
            loop.type |= ZcDbHatchLoop::kPolyline;
            for (const auto& v : pl->vertices()) {
                loop.vertices.push_back(v.point);
                loop.bulges.push_back(v.bulge);
            }
            // The outline counts as closed whether or not the polyline itself is.
            loop.closed = true;
        } else if (!ZcDbCurve::cast(entity) || ZcDbCurve::cast(entity)->isKindOf(desc())) {
            // The entity is open for read at this point and must be closed on this way out too.
            entity->close();
            return Zcad::eNotThatKindOfClass;
        } else {
            addEntityEdges(entity, loop);
        }
        entity->close();
    }
    loops_.push_back(std::move(loop));
    // Does nothing for a hatch without an id; its loops are registered by the call made when it is
    // appended to a database.
    attachToBoundaries();
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbHatch::appendLoop(const ZcDbHatchLoop& loop)
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    // The geometry is taken as given; evaluateHatch() is where too few vertices or edges show up.
    loops_.push_back(loop);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbHatch::getLoopAt(int index, ZcDbHatchLoop& loop) const
{
    if (index < 0 || index >= numLoops())
        return Zcad::eInvalidIndex;
    loop = loops_[index];
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbHatch::removeLoopAt(int index)
{
    if (index < 0 || index >= numLoops())
        return Zcad::eInvalidIndex;
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    // Later loops move down by one, so remove several from the highest index to the lowest.
    loops_.erase(loops_.begin() + index);
    return Zcad::eOk;
}

void ZcDbHatch::attachToBoundaries()
{
    if (!associative_ || objectId().isNull())
        return;
    // Goes through all the loops, not just the newest, which also covers those added before the
    // hatch had an id.
    for (const ZcDbHatchLoop& loop : loops_)
        for (const ZcDbObjectId& id : loop.sourceIds)
            if (id.isValid())
                id.slot()->object->addPersistentReactor(objectId());
}

Zcad::ErrorStatus ZcDbHatch::detachFromBoundaries()
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    for (ZcDbHatchLoop& loop : loops_)
        loop.sourceIds.clear();
    // With the flag off, attachToBoundaries() returns at once, so a later append to a database
    // ties the hatch to nothing.
    associative_ = false;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbHatch::evaluateHatch(bool)
{
    if (loops_.empty())
        return Zcad::eInvalidInput;
    // Two vertices suffice for a polyline loop, since bulged segments there and back can enclose
    // an area; likewise one edge can be a whole circle.
    for (const ZcDbHatchLoop& loop : loops_)
        if (loop.isPolyline() ? loop.vertices.size() < 2 : loop.edges.empty())
            return Zcad::eDegenerateGeometry;
    return Zcad::eOk;
}
