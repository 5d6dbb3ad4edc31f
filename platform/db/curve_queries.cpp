// The curve queries, answered once for every curve by its plan path (entity_paths.h): start and
// end, closest point, distance along, points along, length. Offsets are made in the entity's own
// plane, by each class that can offset.
#include <cmath>

#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/entity_paths.h"
#include "platform/db/line.h"
#include "platform/db/path_offset.h"
#include "platform/db/polyline.h"
#include "platform/db/vec2.h"

namespace {

ZcGePoint3d At(const ZcGePoint2d& p, double z) { return {p.x, p.y, z}; }

bool IsFinite(const ZcGePoint3d& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

template <class T>
std::unique_ptr<T> CloneOf(const T& entity)
{
    return std::unique_ptr<T>(T::cast(entity.clone().release()));
}

bool UsableDistance(double distance) { return std::isfinite(distance); }

}  // namespace

// Every curve answers from its plan path; lines give their own end points, which keep their
// heights.
Zcad::ErrorStatus ZcDbCurve::getStartPoint(ZcGePoint3d& point) const
{
    const auto curve = PlanPathOf(*this);
    if (!curve) return Zcad::eNotApplicable;
    if (curve->path.vertices.empty()) return Zcad::eDegenerateGeometry;
    point = At(PathStart(curve->path), curve->z);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCurve::getEndPoint(ZcGePoint3d& point) const
{
    const auto curve = PlanPathOf(*this);
    if (!curve) return Zcad::eNotApplicable;
    if (curve->path.vertices.empty()) return Zcad::eDegenerateGeometry;
    point = At(PathEnd(curve->path), curve->z);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCurve::getClosestPointTo(const ZcGePoint3d& given, ZcGePoint3d& closest,
                                               bool extend) const
{
    const auto curve = PlanPathOf(*this);
    if (!IsFinite(given)) return Zcad::eInvalidInput;
    if (!curve) return Zcad::eNotApplicable;
    const auto found = PathClosestPoint(curve->path, given.to2d(), extend);
    if (!found) return Zcad::eDegenerateGeometry;
    closest = At(found->point, curve->z);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCurve::getDistAtPoint(const ZcGePoint3d& point, double& dist) const
{
    const auto curve = PlanPathOf(*this);
    if (!curve) return Zcad::eNotApplicable;
    const auto found = PathDistanceAtPoint(curve->path, point.to2d());
    if (!found) return Zcad::eInvalidInput;
    dist = *found;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCurve::getPointAtDist(double dist, ZcGePoint3d& point) const
{
    const auto curve = PlanPathOf(*this);
    if (!curve) return Zcad::eNotApplicable;
    const auto found = PathPointAtDistance(curve->path, dist);
    if (!found) return Zcad::eInvalidInput;
    point = At(*found, curve->z);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCurve::getLength(double& length) const
{
    const auto curve = PlanPathOf(*this);
    if (!curve) return Zcad::eNotApplicable;
    length = PathLength(curve->path);
    return Zcad::eOk;
}

// A curve class that does not override it cannot offset (leaders).
Zcad::ErrorStatus ZcDbCurve::getOffsetCurves(double, std::vector<std::unique_ptr<ZcDbEntity>>&) const
{
    return Zcad::eNotApplicable;
}

Zcad::ErrorStatus ZcDbLine::getStartPoint(ZcGePoint3d& point) const
{
    point = start_;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLine::getEndPoint(ZcGePoint3d& point) const
{
    point = end_;
    return Zcad::eOk;
}

// Offsets: a positive distance lies to the right of the direction of travel, so arcs (counter-
// clockwise) and circles grow with it (see path_offset.h).
Zcad::ErrorStatus ZcDbLine::getOffsetCurves(double distance,
                                            std::vector<std::unique_ptr<ZcDbEntity>>& out) const
{
    if (!UsableDistance(distance)) return Zcad::eInvalidInput;
    const ZcGeVector3d along = end_ - start_;
    const double length = std::hypot(along.x, along.y);
    if (length < kGeomTol) return Zcad::eDegenerateGeometry;
    const ZcGeVector3d shift(along.y / length * distance, -along.x / length * distance, 0.0);
    auto offset = CloneOf(*this);
    offset->start_ = start_ + shift;
    offset->end_ = end_ + shift;
    out.push_back(std::move(offset));
    return Zcad::eOk;
}

namespace {

// Arcs and circles offset to the same centre with the radius grown by the distance.
template <class Round>
Zcad::ErrorStatus OffsetRound(const Round& round, double distance,
                              std::vector<std::unique_ptr<ZcDbEntity>>& out)
{
    const double radius = round.radius() + distance;
    if (!UsableDistance(distance) || radius <= kGeomTol) return Zcad::eInvalidInput;
    auto offset = CloneOf(round);
    offset->setRadius(radius);
    out.push_back(std::move(offset));
    return Zcad::eOk;
}

}  // namespace

Zcad::ErrorStatus ZcDbArc::getOffsetCurves(double distance,
                                           std::vector<std::unique_ptr<ZcDbEntity>>& out) const
{
    return OffsetRound(*this, distance, out);
}

Zcad::ErrorStatus ZcDbCircle::getOffsetCurves(double distance,
                                              std::vector<std::unique_ptr<ZcDbEntity>>& out) const
{
    return OffsetRound(*this, distance, out);
}

// One polyline; vertex widths are kept when the offset keeps the vertex count.
Zcad::ErrorStatus ZcDbPolyline::getOffsetCurves(double distance,
                                                std::vector<std::unique_ptr<ZcDbEntity>>& out) const
{
    if (!UsableDistance(distance)) return Zcad::eInvalidInput;
    const auto curve = PathOf(*this);
    const auto moved = OffsetPath(curve->path, distance);
    if (!moved) return Zcad::eInvalidInput;
    const bool sameCount = moved->vertices.size() == vertices_.size();
    auto offset = CloneOf(*this);
    offset->vertices_.clear();
    for (size_t i = 0; i < moved->vertices.size(); ++i) {
        const PathVertex& v = moved->vertices[i];
        const Vertex& widths = sameCount ? vertices_[i] : Vertex{};
        offset->vertices_.push_back({v.point, v.bulge, widths.startWidth, widths.endWidth});
    }
    out.push_back(std::move(offset));
    return Zcad::eOk;
}
