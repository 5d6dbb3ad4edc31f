#include "platform/render/bounds_sink.h"

#include <algorithm>
#include <utility>

namespace {

// Cairo mitres a corner up to ten line widths long, reaching five widths past the vertex.
constexpr double kMitreReach = 5.0;

ZcDbExtents LocalBox(std::span<const Path2d> paths)
{
    ZcDbExtents box;
    for (const Path2d& path : paths)
        if (!path.vertices.empty()) box.addExt(PathExtents(path, 0.0));
    return box;
}

}  // namespace

void BoundsSink::addLocalBox(const ZcDbExtents& local, double pad, const Affine2d& toWorld)
{
    if (local.isEmpty()) return;
    const ZcGePoint3d& lo = local.minPoint();
    const ZcGePoint3d& hi = local.maxPoint();
    for (const double x : {lo.x - pad, hi.x + pad})
        for (const double y : {lo.y - pad, hi.y + pad}) box_.add(toWorld.apply({x, y}));
}

void BoundsSink::stroke(const Path2d& path, const Affine2d& toWorld, const Pen& pen)
{
    if (pen.width <= 0) widestLineweightMm_ = std::max(widestLineweightMm_, pen.weightMm);
    addLocalBox(LocalBox({&path, 1}), kMitreReach * std::max(pen.width, 0.0), toWorld);
}

void BoundsSink::fill(std::span<const Path2d> loops, const Affine2d& toWorld, ZcCmRgb, FillRule)
{
    addLocalBox(LocalBox(loops), 0.0, toWorld);
}

void BoundsSink::text(const TextRun& run)
{
    // Glyphs may reach beyond the advance width and the ascent: a text height of room each way.
    ZcDbExtents box({0.0, std::min(run.bottom, 0.0), 0.0}, {run.width, std::max(run.top, run.height), 0.0});
    addLocalBox(box, run.height, run.toWorld);
}

void BoundsSink::point(const ZcGePoint2d& world, ZcCmRgb) { box_.add(world); }

Box2d BoundsSink::takeBox() { return std::exchange(box_, Box2d{}); }
