#include "marvo/toolkit/polyline_editing.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "marvo/geometry/angles.h"
#include "marvo/geometry/bulges.h"
#include "marvo/geometry/lines.h"
#include "marvo/resources/resource_ids.h"
#include "marvo/toolkit/entity_properties.h"
#include "marvo/toolkit/host_commands.h"
#include "marvo/toolkit/model_space.h"
#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/sys/resources.h"

namespace {

constexpr double kLineTolerance = 0.0001;
constexpr double kArcTolerance = 0.001;
constexpr double kEndTolerance = 0.001;
// A cut nearer a vertex than this falls on the vertex: a shorter stub would be a segment of no
// length, and on an arc its bulge mere rounding (tan of a quarter turn, about 1.6e16). No larger
// than the tolerance within which a section's ends count as the picked points, so that the
// section still joins them.
constexpr double kVertexTolerance = 0.0001;
constexpr double kAngleTolerance = 1e-9;
constexpr double kFullTurn = 2 * std::numbers::pi;

ZcGePoint2d Flat(const ZcGePoint3d& p)
{
    return {p.x, p.y};
}

// True for a normal along Z either way: the plan shows the entity true to size, perhaps mirrored.
bool LiesInPlan(const ZcGeVector3d& normal)
{
    return std::hypot(normal.x, normal.y) < kAngleTolerance;
}

// A polyline seen from below (normal (0, 0, -1)) redrawn from above: the same curve in plan, with
// vertices that are plan points.
void FaceUp(ZcDbPolyline& polyline)
{
    if (polyline.normal().z > 0)
        return;
    std::vector<ZcGePoint3d> points(polyline.numVerts());
    for (unsigned int i = 0; i < points.size(); ++i)
        polyline.getPointAt(i, points[i]);
    for (unsigned int i = 0; i < points.size(); ++i) {
        polyline.setPointAt(i, Flat(points[i]));
        polyline.setBulgeAt(i, -polyline.vertices()[i].bulge);
    }
    if (!points.empty())
        polyline.setElevation(points.front().z);
    polyline.setNormal({0, 0, 1});
}

// The polyline that replaces a line, arc, circle or old-style 2-D polyline, in the same plane;
// none for other entities.
std::unique_ptr<ZcDbPolyline> EquivalentPolyline(const ZcDbEntity& entity)
{
    auto polyline = std::make_unique<ZcDbPolyline>();
    if (const auto* line = ZcDbLine::cast(&entity)) {
        polyline->addVertexAt(0, Flat(line->startPoint()));
        polyline->addVertexAt(1, Flat(line->endPoint()));
        polyline->setElevation(line->startPoint().z);
    } else if (const auto* arc = ZcDbArc::cast(&entity)) {
        // The ends in the arc's own plane, where its centre and angles are given.
        const ZcDbArc own(arc->center(), arc->radius(), arc->startAngle(), arc->endAngle());
        ZcGePoint3d start, end;
        own.getStartPoint(start);
        own.getEndPoint(end);
        polyline->addVertexAt(0, Flat(start), -ArcBulgeCw(end, start, arc->center()));
        polyline->addVertexAt(1, Flat(end));
        polyline->setElevation(arc->center().z);
        polyline->setNormal(arc->normal());
    } else if (const auto* circle = ZcDbCircle::cast(&entity)) {
        const ZcGePoint3d& c = circle->center();
        polyline->addVertexAt(0, {c.x + circle->radius(), c.y}, 1.0);
        polyline->addVertexAt(1, {c.x - circle->radius(), c.y}, 1.0);
        polyline->setClosed(true);
        polyline->setElevation(c.z);
        polyline->setNormal(circle->normal());
    } else if (polyline->convertFrom(entity) != Zcad::eOk) {
        return nullptr;
    }
    CopyEntityProperties(entity, *polyline);
    return polyline;
}

// Angle from `from` to `to` turning counter-clockwise, in [0, 2π).
double CounterClockwiseTurn(double from, double to)
{
    const double turn = std::fmod(to - from, kFullTurn);
    return turn < 0 ? turn + kFullTurn : turn;
}

bool PointOnArc(const ZcGePoint2d& p, const ZcGePoint2d& a, const ZcGePoint2d& b, double bulge)
{
    const ZcGePoint2d centre = BulgeCentre2d(a, b, bulge);
    if (std::abs(centre.distanceTo(p) - BulgeRadius2d(a, b, bulge)) >= kArcTolerance)
        return false;
    const double angleA = LineAngle2d(centre, a);
    const double angleB = LineAngle2d(centre, b);
    const double angleP = LineAngle2d(centre, p);
    const double sweep = bulge > 0 ? CounterClockwiseTurn(angleA, angleB)
                                   : CounterClockwiseTurn(angleB, angleA);
    const double offset = bulge > 0 ? CounterClockwiseTurn(angleA, angleP)
                                    : CounterClockwiseTurn(angleP, angleA);
    return offset <= sweep + kAngleTolerance || offset >= kFullTurn - kAngleTolerance;
}

// The bulges of the two arcs a → p and p → b that the arc a → b splits into at p.
std::pair<double, double> SplitBulges(const ZcGePoint2d& a, const ZcGePoint2d& p,
                                      const ZcGePoint2d& b, double bulge)
{
    if (bulge == 0.0)
        return {0.0, 0.0};
    const ZcGePoint2d centre = BulgeCentre2d(a, b, bulge);
    if (bulge < 0)
        return {ArcBulgeCw2d(a, p, centre), ArcBulgeCw2d(p, b, centre)};
    return {-ArcBulgeCw2d(p, a, centre), -ArcBulgeCw2d(b, p, centre)};
}

// The index of the first segment holding p.
std::optional<unsigned int> SegmentHolding(const ZcDbPolyline& polyline, const ZcGePoint2d& p)
{
    const auto& vertices = polyline.vertices();
    for (unsigned int i = 0; i + 1 < vertices.size(); ++i) {
        if (PointOnSegment(p, vertices[i].point, vertices[i + 1].point, vertices[i].bulge))
            return i;
    }
    return std::nullopt;
}

bool NearAnEnd(const ZcDbPolyline& polyline, const ZcGePoint3d& p)
{
    ZcGePoint3d start, end;
    polyline.getStartPoint(start);
    polyline.getEndPoint(end);
    return p.distanceTo(start) < kEndTolerance || p.distanceTo(end) < kEndTolerance;
}

// A bulge of one of the two arcs an arc splits into: it turns the same way, and less far.
bool IsPartOf(double part, double whole)
{
    return whole == 0.0 ? part == 0.0 : part / whole > 0.0 && part / whole < 1.0;
}

// Where a polyline is cut: at its vertex `index`, or inside the segment starting there, at
// `point`, into two parts with the bulges given.
struct Cut {
    unsigned int index = 0;
    bool atVertex = false;
    ZcGePoint2d point;
    double headBulge = 0.0;
    double tailBulge = 0.0;
};

// The cut at p on segment i: inside it, or at its nearer end when p is (to rounding) there.
Cut PlaceCut(const ZcDbPolyline& polyline, unsigned int i, const ZcGePoint2d& p)
{
    const ZcDbPolyline::Vertex& a = polyline.vertices()[i];
    const ZcGePoint2d b = polyline.vertices()[i + 1].point;
    const auto [head, tail] = SplitBulges(a.point, p, b, a.bulge);
    const double toA = p.distanceTo(a.point);
    const double toB = p.distanceTo(b);
    if (toA < kVertexTolerance || toB < kVertexTolerance || !IsPartOf(head, a.bulge) ||
        !IsPartOf(tail, a.bulge))
        return {.index = toA <= toB ? i : i + 1, .atVertex = true};
    return {.index = i, .point = p, .headBulge = head, .tailBulge = tail};
}

// The part of the polyline from its start to the cut, as a new polyline.
std::unique_ptr<ZcDbPolyline> HeadPart(const ZcDbPolyline& polyline, const Cut& cut)
{
    std::unique_ptr<ZcDbPolyline> head(ZcDbPolyline::cast(polyline.clone().release()));
    TruncatePolyline(*head, cut.index + 1);
    if (cut.atVertex) {
        head->setBulgeAt(cut.index, 0.0);
        return head;
    }
    const ZcDbPolyline::Vertex& a = polyline.vertices()[cut.index];
    head->setBulgeAt(cut.index, cut.headBulge);
    head->addVertexAt(cut.index + 1, cut.point, 0.0, a.startWidth, a.endWidth);
    return head;
}

// Cuts the polyline (open for write) back to its part from the cut to its end.
void KeepTail(ZcDbPolyline& polyline, const Cut& cut)
{
    const ZcDbPolyline::Vertex a = polyline.vertices()[cut.index];
    for (unsigned int removed = 0; removed < cut.index; ++removed)
        polyline.removeVertexAt(0);
    if (cut.atVertex)
        return;
    polyline.removeVertexAt(0);
    polyline.addVertexAt(0, cut.point, cut.tailBulge, a.startWidth, a.endWidth);
}

}  // namespace

ZcDbObjectId ConvertToPolyline(ZcDbObjectId entityId)
{
    const ZcDbObjectPointer<ZcDbEntity> entity(entityId, ZcDb::kForWrite);
    if (!entity)
        return {};
    auto* picked = ZcDbPolyline::cast(entity.object());
    std::unique_ptr<ZcDbPolyline> polyline = picked ? nullptr : EquivalentPolyline(*entity.object());
    if (!picked && !polyline) {
        PrintError(LoadResourceString(ResId::kMsgCurveNotConvertible));
        return {};
    }
    ZcDbPolyline& result = picked ? *picked : *polyline;
    if (!LiesInPlan(result.normal())) {
        PrintError(LoadResourceString(ResId::kMsgCurveNotInPlan));
        return {};
    }
    FaceUp(result);
    if (picked)
        return entityId;
    if (!AppendToModelSpace(polyline.get()))
        return {};
    ZcDbPolyline* appended = polyline.release();
    appended->close();
    entity->erase();
    return appended->objectId();
}

bool PointOnSegment(const ZcGePoint2d& p, const ZcGePoint2d& a, const ZcGePoint2d& b,
                    double bulge)
{
    if (bulge != 0.0)
        return PointOnArc(p, a, b, bulge);
    const double length = a.distanceTo(b);
    return DistanceToLine2d(p, a, b) < kLineTolerance && p.distanceTo(a) < length &&
           p.distanceTo(b) <= length;
}

std::vector<ZcDbObjectId> SplitPolylineAtPoint(ZcDbObjectId polylineId, const ZcGePoint3d& point)
{
    std::vector<ZcDbObjectId> parts{polylineId};
    ZcDbObjectPointer<ZcDbPolyline> polyline(polylineId, ZcDb::kForRead);
    ZcGePoint3d closest;
    if (!polyline || polyline->getClosestPointTo(point, closest) != Zcad::eOk ||
        NearAnEnd(*polyline.object(), closest))
        return parts;
    const ZcGePoint2d p = Flat(closest);
    const std::optional<unsigned int> segment = SegmentHolding(*polyline.object(), p);
    if (!segment)
        return parts;
    const Cut cut = PlaceCut(*polyline.object(), *segment, p);
    // At the first or the last vertex there is nothing to cut off.
    if (cut.atVertex && (cut.index == 0 || cut.index + 1 == polyline->numVerts()))
        return parts;
    if (polyline->upgradeOpen() != Zcad::eOk)
        return parts;
    std::unique_ptr<ZcDbPolyline> head = HeadPart(*polyline.object(), cut);
    if (!AppendToModelSpace(head.get()))
        return parts;
    KeepTail(*polyline.object(), cut);
    ZcDbPolyline* appended = head.release();
    appended->close();
    parts.push_back(appended->objectId());
    return parts;
}

void TruncatePolyline(ZcDbPolyline& polyline, unsigned int k)
{
    while (polyline.numVerts() >= k + 1)
        polyline.removeVertexAt(k);
}
