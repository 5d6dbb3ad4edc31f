/*
 * Measures a picture by collecting its points, moved to world coordinates, in one growing box.
 * Strokes and fills go through addPath; texts and points add to the box directly. While a clip is
 * open they add nothing, so each pushClip needs its popClip before measuring resumes.
 */
#include "platform/render/extents_sink.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/plane_paths.h"

void Box2d::add(const ZcGePoint2d& p)
{
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    // The first point replaces the zeros, which would otherwise pull the origin into the box.
    if (empty) {
        *this = {p.x, p.y, p.x, p.y, false};
        return;
    }
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
}

void ExtentsSink::addPath(const Path2d& path, const Affine2d& toWorld)
{
    if (clipDepth_ > 0) return;
    for (const auto& p : FlattenPath(path, std::numbers::pi / 8.0)) box_.add(toWorld.apply(p));
}

void ExtentsSink::stroke(const Path2d& path, const Affine2d& toWorld, const Pen&)
{
    addPath(path, toWorld);
}

void ExtentsSink::fill(std::span<const Path2d> loops, const Affine2d& toWorld, ZcCmRgb, FillRule)
{
    for (const auto& loop : loops) addPath(loop, toWorld);
}

void ExtentsSink::text(const TextRun& run)
{
    if (clipDepth_ > 0) return;
    // All four corners are needed, since toWorld may turn or slant the text.
    for (const double x : {0.0, run.width})
        for (const double y : {run.bottom, run.top}) box_.add(run.toWorld.apply({x, y}));
}

void ExtentsSink::point(const ZcGePoint2d& world, ZcCmRgb)
{
    if (clipDepth_ == 0) box_.add(world);
}

void ExtentsSink::pushClip(std::span<const Path2d> loops, const Affine2d& toWorld, FillRule rule)
{
    // Measured before the depth rises: an outermost clip counts, while one nested in it is
    // ignored.
    fill(loops, toWorld, {}, rule);
    ++clipDepth_;
}
