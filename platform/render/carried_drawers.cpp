/*
 * Draws entities that are held as group codes with text values, choosing a drawer by the entity's
 * DXF name. DrawCarriedEntity wraps the entity in Groups, which finds values by code, and the
 * drawer turns them into points, strokes or fills for the target's sink. Ellipses and splines are
 * cut into straight pieces, while an old polyline gathers its vertex entities into a
 * PolylineShape. The result tells whether the entity was dealt with: false for a kind without a
 * drawer and for a polyline flagged as a mesh.
 */
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "platform/db/carried_object.h"
#include "platform/db/object_pointer.h"
#include "platform/render/entity_drawers.h"
#include "platform/render/plane_paths.h"

namespace {

// The groups of a carried entity, read by code.
class Groups {
public:
    explicit Groups(const ZcDbObject& object) : tags_(object.carriedTags()) {}

    // Every value of a group code, in order.
    std::vector<double> all(int code) const
    {
        std::vector<double> values;
        for (const auto& t : tags_)
            if (t.tag.code == code) values.push_back(std::strtod(t.tag.value.data(), nullptr));
        return values;
    }
    // The first value of the code, or the fallback when the code is absent; text that is no number
    // reads as 0.
    double get(int code, double fallback = 0.0) const
    {
        for (const auto& t : tags_)
            if (t.tag.code == code) return std::strtod(t.tag.value.data(), nullptr);
        return fallback;
    }
    // The y of a point has the code of its x plus 10: point(11) reads groups 11 and 21.
    ZcGePoint2d point(int code) const { return {get(code), get(code + 10)}; }
    std::vector<ZcGePoint2d> points(int code) const
    {
        // Pairs the values by position and drops the surplus: three x and two y give two points.
        const auto xs = all(code), ys = all(code + 10);
        std::vector<ZcGePoint2d> points;
        for (size_t i = 0; i < std::min(xs.size(), ys.size()); ++i) points.push_back({xs[i], ys[i]});
        return points;
    }
    ZcGeVector3d normal() const { return {get(210, 0.0), get(220, 0.0), get(230, 1.0)}; }

private:
    // Held by reference, so the object must outlive this reader.
    const ZcDbCarriedTags& tags_;
};

bool DrawPoint(const Groups& g, const DrawTarget& target)
{
    target.sink.point(target.context.toWorld.apply(g.point(10)), target.look.color);
    return true;
}

bool DrawEllipse(const Groups& g, const DrawTarget& target)
{
    // The major axis is a vector from the centre, not a point in the drawing.
    const ZcGePoint2d centre = g.point(10), major = g.point(11);
    const double ratio = g.get(40, 1.0);
    const double start = g.get(41, 0.0);
    double end = g.get(42, 2.0 * std::numbers::pi);
    // An end not after the start means the arc runs through angle zero: 5 to 1 becomes 5 to about
    // 7.28.
    if (end <= start) end += 2.0 * std::numbers::pi;
    constexpr int kStepsPerTurn = 96;
    // A quarter turn gets about 24 steps; at least 4 keep a short arc from turning into its chord.
    const int steps = std::max(4, static_cast<int>(kStepsPerTurn * (end - start) / (2 * std::numbers::pi)));
    std::vector<ZcGePoint2d> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = start + (end - start) * i / steps;
        const double c = std::cos(t), s = std::sin(t) * ratio;
        // The minor axis is the major one turned by 90 degrees and shortened by the ratio: a major
        // axis of (2, 0) with ratio 0.5 puts the quarter-turn point at the centre plus (0, 1).
        points.push_back({centre.x + major.x * c - major.y * s, centre.y + major.y * c + major.x * s});
    }
    target.sink.stroke(PolygonPath(points, false), target.context.toWorld, target.look.pen());
    return true;
}

// de Boor's evaluation of a (rational) B-spline at parameter u.
ZcGePoint2d SplinePoint(const std::vector<ZcGePoint2d>& ctrl, const std::vector<double>& weights,
                        const std::vector<double>& knots, int degree, double u)
{
    const int n = static_cast<int>(ctrl.size());
    // Finds the knot span that holds u. Stopping at n - 1 puts the curve's end in the last span,
    // so that no control point past the end is read.
    int k = degree;
    while (k < n - 1 && u >= knots[k + 1]) ++k;
    std::vector<double> x(degree + 1), y(degree + 1), w(degree + 1);
    for (int j = 0; j <= degree; ++j) {
        const int i = k - degree + j;
        // A missing weight counts as 1. Points are multiplied by their weights here and divided by
        // the blended weight at the end.
        w[j] = i < static_cast<int>(weights.size()) ? weights[i] : 1.0;
        x[j] = ctrl[i].x * w[j];
        y[j] = ctrl[i].y * w[j];
    }
    // Blends neighbours in place; j runs downwards so that x[j - 1] still holds the value of the
    // round before.
    for (int r = 1; r <= degree; ++r)
        for (int j = degree; j >= r; --j) {
            const int i = k - degree + j;
            const double span = knots[i + degree - r + 1] - knots[i];
            // Repeated knots make a span of zero, which would otherwise be divided by.
            const double a = span > 0 ? (u - knots[i]) / span : 0.0;
            x[j] = (1 - a) * x[j - 1] + a * x[j];
            y[j] = (1 - a) * y[j - 1] + a * y[j];
            w[j] = (1 - a) * w[j - 1] + a * w[j];
        }
    return w[degree] != 0 ? ZcGePoint2d{x[degree] / w[degree], y[degree] / w[degree]} : ctrl[k];
}

// The curve where its knots allow, else the control polygon, else the fit points.
bool DrawSpline(const Groups& g, const DrawTarget& target)
{
    const std::vector<ZcGePoint2d> ctrl = g.points(10);
    const std::vector<double> knots = g.all(40);
    const int degree = static_cast<int>(g.get(71, 3));
    std::vector<ZcGePoint2d> points;
    // SplinePoint indexes knots and points without checks and relies on these counts: 4 control
    // points of degree 3 need 8 knots.
    const bool evaluable = degree >= 1 && ctrl.size() > static_cast<size_t>(degree) &&
                           knots.size() == ctrl.size() + degree + 1;
    if (evaluable) {
        // The curve runs only between these two knots; the ones outside just shape its ends.
        const double u0 = knots[degree], u1 = knots[ctrl.size()];
        const int steps = static_cast<int>(ctrl.size()) * 8;
        for (int i = 0; i <= steps; ++i)
            points.push_back(SplinePoint(ctrl, g.all(41), knots, degree, u0 + (u1 - u0) * i / steps));
    } else {
        points = ctrl.empty() ? g.points(11) : ctrl;
    }
    target.sink.stroke(PolygonPath(points, false), target.context.toWorld, target.look.pen());
    return true;
}

// SOLID and TRACE: a filled quadrilateral with its corners stored in zigzag order.
bool DrawSolid(const Groups& g, const DrawTarget& target)
{
    // Taking 13 before 12 walks round the outline; in stored order two sides would cross.
    const Path2d quad = PolygonPath({g.point(10), g.point(11), g.point(13), g.point(12)});
    target.sink.fill({&quad, 1}, target.context.toWorld * OcsToWorld(g.normal()),
                     target.look.color, FillRule::kNonZero);
    return true;
}

bool DrawFace(const Groups& g, const DrawTarget& target)
{
    // These corners already run round the face and are taken as drawing coordinates, so no
    // OcsToWorld is applied.
    const Path2d quad = PolygonPath({g.point(10), g.point(11), g.point(12), g.point(13)});
    target.sink.stroke(quad, target.context.toWorld, target.look.pen());
    return true;
}

// An old-style 2-D polyline: its vertices follow it as entities of their own.
bool DrawOldPolyline(const ZcDbCarriedEntity& entity, const Groups& g, const DrawTarget& target)
{
    const int flags = static_cast<int>(g.get(70, 0));
    constexpr int kClosed = 1, kPlinegen = 128, kMeshOrFace = 16 | 64;
    if (flags & kMeshOrFace) return false;
    PolylineShape shape;
    shape.closed = flags & kClosed;
    shape.plinegen = flags & kPlinegen;
    const double startWidth = g.get(40, 0.0), endWidth = g.get(41, 0.0);
    for (const ZcDbObjectId id : entity.subEntityIds()) {
        ZcDbObjectPointer<ZcDbCarriedEntity> vertex(id, ZcDb::kForRead);
        // Passes over what cannot be opened and what is no vertex, such as a closing SEQEND.
        if (!vertex || vertex->dxfName() != "VERTEX") continue;
        const Groups v(*vertex.object());
        // A vertex without widths of its own takes the polyline's.
        shape.vertices.push_back(
            {v.point(10), v.get(42, 0.0), v.get(40, startWidth), v.get(41, endWidth)});
    }
    shape.toWorld = target.context.toWorld * OcsToWorld(g.normal());
    DrawPolylineShape(shape, target);
    return true;
}

}  // namespace

bool DrawCarriedEntity(const ZcDbEntity& entity, const DrawTarget& target)
{
    // The cast is unchecked: callers may pass only a ZcDbCarriedEntity.
    const auto& carried = static_cast<const ZcDbCarriedEntity&>(entity);
    const Groups groups(carried);
    const std::string& kind = carried.dxfName();
    if (kind == "POINT") return DrawPoint(groups, target);
    if (kind == "ELLIPSE") return DrawEllipse(groups, target);
    if (kind == "SPLINE") return DrawSpline(groups, target);
    if (kind == "SOLID" || kind == "TRACE") return DrawSolid(groups, target);
    if (kind == "3DFACE") return DrawFace(groups, target);
    if (kind == "POLYLINE") return DrawOldPolyline(carried, groups, target);
    // These belong to a POLYLINE, which reads its vertices itself, so they count as dealt with
    // although nothing is painted.
    return kind == "VERTEX" || kind == "SEQEND";
}
