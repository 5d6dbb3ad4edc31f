/*
 * Turns curve entities and hatch loops into 2-D paths whose vertices each carry the bulge of the
 * segment that follows. PathOf picks the builder by class and leaves the path in the entity's own
 * plane, together with its height and normal. PlanPathOf builds on it and brings the result into
 * world XY, where paths of different entities can be compared. Hatch loops go through PathOfLoop
 * instead, and their caller supplies elevation and normal.
 */
#include "platform/db/entity_paths.h"

#include <cmath>
#include <numbers>

#include "platform/db/arc.h"
#include "platform/db/carried_object.h"
#include "platform/db/circle.h"
#include "platform/db/hatch.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/ocs.h"
#include "platform/db/old_polyline.h"
#include "platform/db/plane_transform.h"
#include "platform/db/polyline.h"
#include "platform/db/vec2.h"
#include "platform/ge/bulge.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// An arc as two segments of half its sweep each (negative sweep: clockwise).
std::vector<PathVertex> ArcVertices(const ZcGePoint2d& centre, double radius, double startAngle,
                                    double sweep)
{
    // A bulge is the tangent of a quarter of the segment's angle. A sweep of 180 degrees gives two
    // halves of 90 degrees with bulge 0.414 each, and even a full turn stays finite with two
    // bulges of 1.
    const double bulge = BulgeOfSweep(sweep / 2.0);
    return {{centre + Polar(startAngle, radius), bulge},
            {centre + Polar(startAngle + sweep / 2.0, radius), bulge},
            {centre + Polar(startAngle + sweep, radius), 0.0}};
}

CurvePath LinePath(const ZcDbLine& line)
{
    const ZcGePoint3d& s = line.startPoint();
    const ZcGePoint3d& e = line.endPoint();
    return {{{{s.to2d()}, {e.to2d()}}, false}, s.z};
}

CurvePath ArcPath(const ZcDbArc& arc)
{
    const double sweep = CounterClockwiseSweep(arc.startAngle(), arc.endAngle());
    return {{ArcVertices(arc.center().to2d(), arc.radius(), arc.startAngle(), sweep), false},
            arc.center().z, arc.normal()};
}

CurvePath CirclePath(const ZcDbCircle& circle)
{
    const ZcGePoint2d c = circle.center().to2d();
    const double r = circle.radius();
    // Bulge 1 is a half circle. The path must be closed, because the second half runs from the
    // last vertex back to the first.
    return {{{{{c.x + r, c.y}, 1.0}, {{c.x - r, c.y}, 1.0}}, true}, circle.center().z,
            circle.normal()};
}

Path2d VertexPath(const std::vector<ZcDbPolyline::Vertex>& vertices, bool closed)
{
    Path2d path{{}, closed};
    for (const ZcDbPolyline::Vertex& v : vertices) path.vertices.push_back({v.point, v.bulge});
    return path;
}

CurvePath PolylinePath(const ZcDbPolyline& pline)
{
    return {VertexPath(pline.vertices(), pline.isClosed()), pline.elevation(), pline.normal()};
}

std::optional<CurvePath> OldPolylinePath(const ZcDbCarriedEntity& carried)
{
    const auto pline = ReadOldPolyline(carried);
    // A carried entity that does not read as an old-style polyline has no path.
    if (!pline) return std::nullopt;
    return CurvePath{VertexPath(pline->vertices, pline->closed), pline->elevation, pline->normal};
}

CurvePath LeaderPath(const ZcDbLeader& leader)
{
    CurvePath curve;
    for (const ZcGePoint3d& p : leader.vertices()) curve.path.vertices.push_back({p.to2d()});
    // A leader without vertices gives an empty path at height 0, so callers must allow for a path
    // with no vertices.
    if (!leader.vertices().empty()) curve.z = leader.vertices().front().z;
    return curve;
}

void AppendEdge(Path2d& path, const ZcDbHatchEdge& edge)
{
    // An edge adds its start but not its end, which the next edge supplies as its own start. Four
    // joined lines thus give four vertices, and the closed path returns to the first.
    if (edge.type == ZcDbHatchEdge::kLine) {
        path.vertices.push_back({edge.start});
        return;
    }
    if (edge.type != ZcDbHatchEdge::kCircularArc) return;
    // A clockwise edge keeps its angles mirrored, as drawing files store them.
    const double turn = CounterClockwiseSweep(edge.startAngle, edge.endAngle);
    // For a clockwise edge stored as 30 to 90 degrees the turn is 60, so the arc starts at -30 and
    // sweeps -60, ending at -90.
    const double sweep = edge.counterClockwise ? turn : -turn;
    const double start = edge.counterClockwise ? edge.startAngle : -edge.startAngle;
    auto arc = ArcVertices(edge.center, edge.radius, start, sweep);
    // The end point is dropped for the same reason as with a line; keeping it would double the
    // vertex where the next edge starts.
    arc.pop_back();
    path.vertices.insert(path.vertices.end(), arc.begin(), arc.end());
}

}  // namespace

std::optional<CurvePath> PathOf(const ZcDbEntity& entity)
{
    if (const auto* line = ZcDbLine::cast(&entity)) return LinePath(*line);
    if (const auto* arc = ZcDbArc::cast(&entity)) return ArcPath(*arc);
    if (const auto* circle = ZcDbCircle::cast(&entity)) return CirclePath(*circle);
    if (const auto* pline = ZcDbPolyline::cast(&entity)) return PolylinePath(*pline);
    if (const auto* leader = ZcDbLeader::cast(&entity)) return LeaderPath(*leader);
    if (const auto* carried = ZcDbCarriedEntity::cast(&entity)) return OldPolylinePath(*carried);
    return std::nullopt;
}

std::optional<CurvePath> PlanPathOf(const ZcDbEntity& entity)
{
    auto curve = PathOf(entity);
    // With the normal along Z the entity's plane already matches world XY, so the path is returned
    // as it is. A missing path also leaves here.
    if (!curve || curve->normal.isEqualTo(ZcGeVector3d::kZAxis, 1e-12)) return curve;
    const ZcGeMatrix3d toWorld = OcsToWcs(curve->normal);
    const auto similarity = AsPlaneSimilarity(toWorld);
    if (!similarity) return std::nullopt;
    // The normal is left at its default of (0, 0, 1), since the path is now in world coordinates
    // and must not be converted again.
    return CurvePath{TransformPath(curve->path, curve->z, toWorld, *similarity),
                     TransformZ(toWorld, curve->z)};
}

Path2d PathOfLoop(const ZcDbHatchLoop& loop)
{
    Path2d path{{}, true};
    if (loop.isPolyline()) {
        // The bulge list may be shorter than the vertex list. Missing bulges count as 0, so with
        // four vertices and two bulges the last two segments are straight.
        for (size_t i = 0; i < loop.vertices.size(); ++i)
            path.vertices.push_back({loop.vertices[i], i < loop.bulges.size() ? loop.bulges[i] : 0.0});
        // A polyline loop brings its own closed flag, while a loop of edges stays closed as set
        // above.
        path.closed = loop.closed;
        return path;
    }
    for (const ZcDbHatchEdge& edge : loop.edges) AppendEdge(path, edge);
    return path;
}
