/*
 * Builds the areas to fill for a polyline whose segments have their own start and end widths.
 * WideOutlines walks the segments, SegmentOutline offsets points of the centre line to both sides
 * by half the width there, and JointWedge closes the gap on the outer side of the corner with the
 * next segment. The widths are looked up by segment index, so the caller must pass one entry per
 * segment.
 */
#include "platform/render/wide_polyline.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "platform/db/segment2d.h"
#include "platform/db/vec2.h"
#include "platform/render/plane_paths.h"

namespace {

constexpr double kArcStep = std::numbers::pi / 32.0;
// Joints sharper than this mitre length (in widths) are bevelled instead.
constexpr double kMiterLimit = 4.0;

Vec2 Unit(Vec2 v)
{
    // A zero vector stays zero instead of being divided by its length.
    const double length = v.length();
    return length > 0 ? v * (1.0 / length) : Vec2{};
}

// The direction of travel at a fraction t (0..1) of the segment.
Vec2 TangentAt(const PathSegment& segment, double t)
{
    const auto arc = ArcOf(segment);
    if (!arc) return Unit(segment.end - segment.start);
    // The tangent is the radius turned by a right angle, and a clockwise arc reverses it: from
    // angle 0 it sets off along (0,-1).
    const double sign = arc->sweep >= 0 ? 1.0 : -1.0;
    const double angle = arc->startAngle + arc->sweep * t;
    return Vec2{-std::sin(angle), std::cos(angle)} * sign;
}

ZcGePoint2d PointAt(const PathSegment& segment, double t)
{
    const auto arc = ArcOf(segment);
    if (!arc) return segment.start + (segment.end - segment.start) * t;
    return ArcPointAt(*arc, std::abs(arc->sweep) * t);
}

Path2d SegmentOutline(const PathSegment& segment, SegmentWidths w)
{
    const auto arc = ArcOf(segment);
    // A half circle takes 32 steps; a straight segment needs only its two ends.
    const int steps = arc ? std::max(2, static_cast<int>(std::ceil(std::abs(arc->sweep) / kArcStep))) : 1;
    std::vector<ZcGePoint2d> left, right;
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        // Widths 2 and 4 give a half width of 1.5 at the middle.
        const double half = (w.start + (w.end - w.start) * t) / 2.0;
        const Vec2 normal = TangentAt(segment, t).left();
        const ZcGePoint2d p = PointAt(segment, t);
        left.push_back(p + normal * half);
        right.push_back(p + normal * -half);
    }
    // The right side is appended backwards, so the outline runs up one side and down the other.
    left.insert(left.end(), right.rbegin(), right.rend());
    return PolygonPath(left);
}

// The wedge that fills the outer corner where one wide segment meets the next.
std::optional<Path2d> JointWedge(const PathSegment& in, double inWidth, const PathSegment& out,
                                 double outWidth)
{
    const Vec2 a = TangentAt(in, 1.0), b = TangentAt(out, 0.0);
    // For unit vectors this is the sine of the turn, near 0 both straight on and on a full
    // reversal; neither has a mitre point to divide for.
    const double turn = a.cross(b);
    if (std::abs(turn) < 1e-9 || inWidth <= 0 || outWidth <= 0) return std::nullopt;
    const ZcGePoint2d v = in.end;
    const double side = turn > 0 ? -1.0 : 1.0;  // the outer side: right of a left turn
    const ZcGePoint2d pa = v + a.left() * (side * inWidth / 2.0);
    const ZcGePoint2d pb = v + b.left() * (side * outWidth / 2.0);
    // Meets the two outer edges. Going along (1,0) and then (0,1) with widths 2 at v = (0,0), pa
    // is (0,-1), pb is (1,0), t is 1 and the mitre is (1,-1).
    const double t = (pb - pa).cross(b) / turn;
    const ZcGePoint2d miter = pa + a * t;
    if (miter.distanceTo(v) <= kMiterLimit * std::max(inWidth, outWidth))
        return PolygonPath({v, pa, miter, pb});
    return PolygonPath({v, pa, pb});
}

}  // namespace

std::vector<Path2d> WideOutlines(const Path2d& path, const std::vector<SegmentWidths>& widths)
{
    std::vector<Path2d> outlines;
    const int count = SegmentCount(path);
    for (int i = 0; i < count; ++i) {
        const PathSegment segment = SegmentAt(path, i);
        if (IsDegenerate(segment) || (widths[i].start <= 0 && widths[i].end <= 0)) continue;
        outlines.push_back(SegmentOutline(segment, widths[i]));
        const bool hasNext = i + 1 < count || path.closed;
        if (!hasNext) continue;
        // The remainder matters for a closed path, whose last segment meets segment 0.
        const int next = (i + 1) % count;
        if (auto wedge = JointWedge(segment, widths[i].end, SegmentAt(path, next), widths[next].start))
            outlines.push_back(std::move(*wedge));
    }
    return outlines;
}
