// Transformation of the entities by a matrix. Points move under any matrix; shapes that must stay
// circular (arcs, circles, bulged polylines, hatch loops) and texts take a plane similarity only
// (a uniform scale, a turn, a mirror, a move) and report eNotApplicable for any other matrix.
// Mirrored texts stay readable: their place is mirrored, their glyphs are not, and one whose base
// line would then read from right to left (or downwards) turns half a turn. Entities with a
// plane of their own (arcs, circles, polylines, hatches) take the matrix as it acts in that plane.
#include <cmath>
#include <numbers>

#include "platform/db/arc.h"
#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/circle.h"
#include "platform/db/hatch.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/object_pointer.h"
#include "platform/db/ocs.h"
#include "platform/db/plane_transform.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"

namespace {

// The similarity of a matrix, or the status to return for it.
Zcad::ErrorStatus Check(const ZcDbObject& object, const ZcGeMatrix3d& m,
                        std::optional<PlaneSimilarity>& similarity)
{
    if (const auto es = object.checkWritable(); es != Zcad::eOk) return es;
    similarity = AsPlaneSimilarity(m);
    return similarity ? Zcad::eOk : Zcad::eNotApplicable;
}

void TransformEdge(ZcDbHatchEdge& edge, const ZcGeMatrix3d& m, double z, const PlaneSimilarity& s)
{
    edge.start = TransformXY(m, edge.start, z);
    edge.end = TransformXY(m, edge.end, z);
    if (edge.type != ZcDbHatchEdge::kCircularArc) return;
    // Angles of a clockwise edge are stored mirrored, so they map the mirrored way.
    const double startAngle = edge.counterClockwise ? edge.startAngle : -edge.startAngle;
    const double endAngle = edge.counterClockwise ? edge.endAngle : -edge.endAngle;
    const bool ccw = edge.counterClockwise != s.mirrored;
    edge.center = TransformXY(m, edge.center, z);
    edge.radius *= s.scale;
    edge.startAngle = ccw ? MapAngle(s, startAngle) : -MapAngle(s, startAngle);
    edge.endAngle = ccw ? MapAngle(s, endAngle) : -MapAngle(s, endAngle);
    edge.counterClockwise = ccw;
}

double DirectionAngle(const ZcGeMatrix3d& m, double angle)
{
    ZcGeVector3d direction(std::cos(angle), std::sin(angle), 0.0);
    direction.transformBy(m);
    return std::atan2(direction.y, direction.x);
}

// Whether a text along the direction reads from right to left (or from top to bottom): a
// mirrored text is turned half a turn from there, so it is neither backwards nor upside down.
bool ReadsBackwards(double x, double y)
{
    constexpr double kUpright = 1e-9;
    return x < -kUpright || (std::abs(x) <= kUpright && y < 0.0);
}

double HalfTurned(double angle) { return angle > 0.0 ? angle - std::numbers::pi : angle + std::numbers::pi; }

// Whether the text is placed by its alignment point alone; its position, the start of its base
// line, follows from it.
bool PlacedByAlignment(const ZcDbText& text)
{
    const auto h = text.horizontalMode();
    return h != ZcDbText::kTextAlign && h != ZcDbText::kTextFit &&
           (h != ZcDbText::kTextLeft || text.verticalMode() != ZcDbText::kTextBase);
}

bool RunsBetweenItsPoints(const ZcDbText& text)
{
    return text.horizontalMode() == ZcDbText::kTextAlign || text.horizontalMode() == ZcDbText::kTextFit;
}

// m * T(position) * R(rotation) * S(scale) split again into position, rotation and scale; nullopt
// when the result shears or tilts out of the plane.
struct Placement {
    ZcGePoint3d position;
    double rotation = 0.0;
    ZcGeScale3d scale;
};

std::optional<Placement> Recompose(const ZcGeMatrix3d& m, const ZcDbBlockReference& ref)
{
    const ZcGeMatrix3d placed = m * ZcGeMatrix3d::translation(ref.position().asVector()) *
                                ZcGeMatrix3d::rotation(ref.rotation(), ZcGeVector3d::kZAxis) *
                                ZcGeMatrix3d::scaling(ref.scaleFactors());
    const auto& e = placed.entry;
    const double sx = std::hypot(e[0][0], e[1][0]);
    if (sx < 1e-12) return std::nullopt;
    const double c = e[0][0] / sx, s = e[1][0] / sx;
    const double sy = -s * e[0][1] + c * e[1][1];
    const double tol = 1e-9 * (1.0 + sx + std::abs(sy));
    const bool planar = std::abs(c * e[0][1] + s * e[1][1]) <= tol && std::abs(e[2][0]) <= tol &&
                        std::abs(e[2][1]) <= tol && std::abs(e[0][2]) <= tol &&
                        std::abs(e[1][2]) <= tol;
    // A z scale of none (other programs write it for flat blocks) is kept: a plan never shows it.
    if (!planar || std::abs(sy) < 1e-12) return std::nullopt;
    return Placement{{e[0][3], e[1][3], e[2][3]}, std::atan2(s, c), {sx, sy, e[2][2]}};
}

}  // namespace

Zcad::ErrorStatus ZcDbEntity::transformBy(const ZcGeMatrix3d&) { return Zcad::eNotApplicable; }

Zcad::ErrorStatus ZcDbLine::transformBy(const ZcGeMatrix3d& m)
{
    if (const auto es = checkWritable(); es != Zcad::eOk) return es;
    start_ = m * start_;
    end_ = m * end_;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLeader::transformBy(const ZcGeMatrix3d& m)
{
    if (const auto es = checkWritable(); es != Zcad::eOk) return es;
    for (ZcGePoint3d& p : vertices_) p = m * p;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbArc::transformBy(const ZcGeMatrix3d& world)
{
    const ZcGeMatrix3d m = InPlaneOf(world, normal_);
    std::optional<PlaneSimilarity> s;
    if (const auto es = Check(*this, m, s); es != Zcad::eOk) return es;
    const double start = MapAngle(*s, startAngle_), end = MapAngle(*s, endAngle_);
    center_ = m * center_;
    radius_ *= s->scale;
    // A mirror reverses the arc's sense; it stays counter-clockwise from the other end.
    startAngle_ = s->mirrored ? end : start;
    endAngle_ = s->mirrored ? start : end;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCircle::transformBy(const ZcGeMatrix3d& world)
{
    const ZcGeMatrix3d m = InPlaneOf(world, normal_);
    std::optional<PlaneSimilarity> s;
    if (const auto es = Check(*this, m, s); es != Zcad::eOk) return es;
    center_ = m * center_;
    radius_ *= s->scale;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::transformBy(const ZcGeMatrix3d& world)
{
    const ZcGeMatrix3d m = InPlaneOf(world, normal_);
    std::optional<PlaneSimilarity> s;
    if (const auto es = Check(*this, m, s); es != Zcad::eOk) return es;
    for (Vertex& v : vertices_) {
        v.point = TransformXY(m, v.point, elevation_);
        if (s->mirrored) v.bulge = -v.bulge;
        if (v.startWidth > 0.0) v.startWidth *= s->scale;
        if (v.endWidth > 0.0) v.endWidth *= s->scale;
    }
    if (constantWidth_ > 0.0) constantWidth_ *= s->scale;
    elevation_ = TransformZ(m, elevation_);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbHatch::transformBy(const ZcGeMatrix3d& world)
{
    const ZcGeMatrix3d m = InPlaneOf(world, normal_);
    std::optional<PlaneSimilarity> s;
    if (const auto es = Check(*this, m, s); es != Zcad::eOk) return es;
    for (ZcDbHatchLoop& loop : loops_) {
        for (ZcGePoint2d& p : loop.vertices) p = TransformXY(m, p, elevation_);
        if (s->mirrored)
            for (double& bulge : loop.bulges) bulge = -bulge;
        for (ZcDbHatchEdge& edge : loop.edges) TransformEdge(edge, m, elevation_, *s);
    }
    elevation_ = TransformZ(m, elevation_);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbText::transformBy(const ZcGeMatrix3d& m)
{
    std::optional<PlaneSimilarity> s;
    if (const auto es = Check(*this, m, s); es != Zcad::eOk) return es;
    const double turned = DirectionAngle(m, rotation_);
    const bool halfTurn = s->mirrored && ReadsBackwards(std::cos(turned), std::sin(turned));
    const double rotation = halfTurn ? HalfTurned(turned) : turned;
    const ZcGePoint3d position = m * position_, alignment = m * alignment_;
    if (PlacedByAlignment(*this)) {
        // The start keeps its place in the text's own frame.
        const ZcGeVector3d start = (position_ - alignment_).rotateBy(rotation - rotation_, ZcGeVector3d::kZAxis);
        position_ = alignment + start * s->scale;
        alignment_ = alignment;
    } else {
        // A text between two points reads from the other one when it is turned.
        position_ = halfTurn && RunsBetweenItsPoints(*this) ? alignment : position;
        alignment_ = halfTurn && RunsBetweenItsPoints(*this) ? position : alignment;
    }
    rotation_ = rotation;
    height_ *= s->scale;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbMText::transformBy(const ZcGeMatrix3d& m)
{
    std::optional<PlaneSimilarity> s;
    if (const auto es = Check(*this, m, s); es != Zcad::eOk) return es;
    location_ = m * location_;
    direction_.transformBy(m);
    direction_.normalize();
    if (s->mirrored && ReadsBackwards(direction_.x, direction_.y)) direction_ = -direction_;
    height_ *= s->scale;
    width_ *= s->scale;
    return Zcad::eOk;
}

// The reference and its attributes move together.
Zcad::ErrorStatus ZcDbBlockReference::transformBy(const ZcGeMatrix3d& m)
{
    if (const auto es = checkWritable(); es != Zcad::eOk) return es;
    const auto placement = Recompose(InPlaneOf(m, normal_), *this);
    if (!placement) return Zcad::eNotApplicable;
    position_ = placement->position;
    rotation_ = placement->rotation;
    scale_ = placement->scale;
    for (const ZcDbObjectId id : attributes_) {
        ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForWrite);
        if (attribute) attribute->transformBy(m);
    }
    return Zcad::eOk;
}
