/*
 * Answers geometric questions about one line or arc segment: length, points along it, nearest
 * points, intersections and extents. ArcOf decides whether a segment is treated as an arc; where
 * it returns nothing, the straight-line formulas apply. Zero-length segments are sorted out before
 * any division by the chord length. Intersections are first found on the unbounded lines and full
 * circles, and IntersectSegments then keeps the points that lie on both segments.
 */
#include "platform/db/segment2d.h"

#include <cmath>
#include <numbers>

#include "platform/db/vec2.h"
#include "platform/ge/bulge.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Bulges smaller than this are straight: the circle would be too large to compute with.
constexpr double kStraightBulge = 1e-9;
// How far a computed intersection may lie off the bounded segment and still count.
constexpr double kOnSegmentTol = 1e-7;

// The angle from the arc's start to the direction `angle`, turning the arc's way, in [0, 2 pi).
double AngleFromStart(const SegmentArc& a, double angle)
{
    const double turned = a.sweep >= 0.0 ? angle - a.startAngle : a.startAngle - angle;
    // fmod keeps the sign of its argument, so a negative remainder needs one more full turn. For a
    // counter-clockwise arc starting at 3 pi/2, direction 0 gives -3 pi/2 and so pi/2.
    const double wrapped = std::fmod(turned, kTwoPi);
    return wrapped < 0.0 ? wrapped + kTwoPi : wrapped;
}

SegmentPoint ClosestOnLine(const PathSegment& s, const ZcGePoint2d& p, bool extendStart,
                           bool extendEnd)
{
    const Vec2 chord = s.end - s.start;
    const double length = chord.length();
    // Dividing by the length makes this a distance, not a fraction. For a chord (4, 0) and p at
    // (6, 1) from the start it is 24 / 4 = 6, cut back to 4 unless the end is extended.
    double along = (p - s.start).dot(chord) / length;
    if (!extendStart && along < 0.0) along = 0.0;
    if (!extendEnd && along > length) along = length;
    return {s.start + chord * (along / length), along};
}

SegmentPoint ClosestOnArc(const SegmentArc& a, const ZcGePoint2d& p, bool extended)
{
    const double span = std::abs(a.sweep);
    const double turn = AngleFromStart(a, AngleOf(p - a.centre));
    if (turn <= span) return {ArcPointAt(a, turn), turn * a.radius};
    // The gap outside the arc is measured from both ends, and an extension goes to the nearer one.
    // With radius 2, a span of pi/2 and a turn of 3 pi/2, the point is pi past the end but pi/2
    // before the start, so its distance is -pi.
    const double pastEnd = turn - span, beforeStart = kTwoPi - turn;
    if (extended) {
        if (pastEnd < beforeStart) return {ArcPointAt(a, turn), turn * a.radius};
        return {ArcPointAt(a, -beforeStart), -beforeStart * a.radius};
    }
    const ZcGePoint2d start = ArcPointAt(a, 0.0), end = ArcPointAt(a, span);
    // The strict comparison lets the start win when both ends are equally near.
    if (p.distanceTo(end) < p.distanceTo(start)) return {end, span * a.radius};
    return {start, 0.0};
}

std::vector<ZcGePoint2d> LineLine(const PathSegment& a, const PathSegment& b)
{
    const Vec2 da = a.end - a.start, db = b.end - b.start;
    const double det = da.cross(db);
    // The cross product is the two lengths times the sine of the angle between them, so this tests
    // the angle whatever the lengths. Parallel lines yield no point, even when they coincide.
    if (std::abs(det) <= 1e-12 * da.length() * db.length()) return {};
    // t is a fraction of da. For a from (0, 0) to (2, 0) and b from (1, -1) to (1, 1), it is 2 / 4
    // = 0.5, which gives (1, 0).
    const double t = (b.start - a.start).cross(db) / det;
    return {a.start + da * t};
}

std::vector<ZcGePoint2d> LineCircle(const PathSegment& line, const ZcGePoint2d& centre, double r)
{
    const Vec2 chord = line.end - line.start;
    const Vec2 u = chord * (1.0 / chord.length());
    const ZcGePoint2d foot = line.start + u * (centre - line.start).dot(u);
    const double h = centre.distanceTo(foot);
    if (h > r + kGeomTol) return {};
    // Near tangency the foot of the perpendicular is the single answer, which also keeps the root
    // below positive.
    if (h >= r - kGeomTol) return {foot};
    const double half = std::sqrt(r * r - h * h);
    return {foot + u * -half, foot + u * half};
}

std::vector<ZcGePoint2d> CircleCircle(const SegmentArc& a, const SegmentArc& b)
{
    const Vec2 between = b.centre - a.centre;
    const double d = between.length();
    // Circles with a common centre give no points, even when identical; going on would divide by
    // almost zero.
    if (d < kGeomTol) return {};
    if (d > a.radius + b.radius + kGeomTol) return {};
    if (d < std::abs(a.radius - b.radius) - kGeomTol) return {};
    const Vec2 u = between * (1.0 / d);
    // Distance from a's centre to the line through both crossings. Two radii of 5 with centres 6
    // apart give 36 / 12 = 3, and the crossings lie 4 to either side.
    const double along = (d * d + a.radius * a.radius - b.radius * b.radius) / (2.0 * d);
    const double across2 = a.radius * a.radius - along * along;
    const ZcGePoint2d base = a.centre + u * along;
    // Circles that touch within the tolerance can make this slightly negative, so it is checked
    // before the square root.
    if (across2 <= kGeomTol * kGeomTol) return {base};
    const double across = std::sqrt(across2);
    return {base + u.left() * across, base + u.right() * across};
}

bool IsOnSegment(const PathSegment& s, const ZcGePoint2d& p)
{
    return SegmentClosestPoint(s, p).point.distanceTo(p) <= kOnSegmentTol;
}

}  // namespace

bool IsDegenerate(const PathSegment& s) { return s.start.distanceTo(s.end) < kGeomTol; }

// Looks at the bulge alone; ArcOf can still refuse such a segment when its ends coincide or its
// circle is not finite.
bool IsArc(const PathSegment& s) { return std::abs(s.bulge) >= kStraightBulge; }

std::optional<SegmentArc> ArcOf(const PathSegment& s)
{
    if (!IsArc(s) || IsDegenerate(s)) return std::nullopt;
    const BulgeCircle circle = CircleOfBulge(s.start, s.end, s.bulge);
    SegmentArc arc;
    arc.centre = circle.centre;
    arc.radius = circle.radius;
    arc.startAngle = AngleOf(s.start - arc.centre);
    arc.sweep = SweepOfBulge(s.bulge);
    // A bulge so large that the circle does not fit the numbers is no arc at all.
    if (!std::isfinite(arc.centre.x) || !std::isfinite(arc.centre.y) || !std::isfinite(arc.radius))
        return std::nullopt;
    return arc;
}

PathSegment SegmentOf(const SegmentArc& a)
{
    // The sweep's size is passed because ArcPointAt already turns the way its sign says.
    return {ArcPointAt(a, 0.0), ArcPointAt(a, std::abs(a.sweep)), BulgeOfSweep(a.sweep)};
}

ZcGePoint2d ArcPointAt(const SegmentArc& a, double angleFromStart)
{
    // Positive angles follow the arc's direction of travel. Negative ones lie before the start,
    // which ClosestOnArc uses for extensions.
    const double angle = a.sweep >= 0.0 ? a.startAngle + angleFromStart
                                        : a.startAngle - angleFromStart;
    return a.centre + Polar(angle, a.radius);
}

double SegmentLength(const PathSegment& s)
{
    if (const auto arc = ArcOf(s)) return arc->radius * std::abs(arc->sweep);
    return s.start.distanceTo(s.end);
}

ZcGePoint2d SegmentPointAt(const PathSegment& s, double distance)
{
    // The distance is not clamped: values outside the segment continue along its line or circle.
    if (IsDegenerate(s)) return s.start;
    if (const auto arc = ArcOf(s)) return ArcPointAt(*arc, distance / arc->radius);
    const Vec2 chord = s.end - s.start;
    return s.start + chord * (distance / chord.length());
}

SegmentPoint SegmentClosestPoint(const PathSegment& s, const ZcGePoint2d& p, bool extendStart,
                                 bool extendEnd)
{
    if (IsDegenerate(s)) return {s.start, 0.0};
    // Either flag extends an arc at both ends, unlike a line, where each end is separate.
    if (const auto arc = ArcOf(s)) return ClosestOnArc(*arc, p, extendStart || extendEnd);
    return ClosestOnLine(s, p, extendStart, extendEnd);
}

std::vector<ZcGePoint2d> CarrierIntersections(const PathSegment& a, const PathSegment& b)
{
    if (IsDegenerate(a) || IsDegenerate(b)) return {};
    const auto arcA = ArcOf(a), arcB = ArcOf(b);
    if (arcA && arcB) return CircleCircle(*arcA, *arcB);
    if (arcA) return LineCircle(b, arcA->centre, arcA->radius);
    if (arcB) return LineCircle(a, arcB->centre, arcB->radius);
    return LineLine(a, b);
}

std::vector<ZcGePoint2d> IntersectSegments(const PathSegment& a, const PathSegment& b)
{
    std::vector<ZcGePoint2d> points;
    // Carrier points may lie far outside the segments, so each must be within kOnSegmentTol of
    // both.
    for (const ZcGePoint2d& p : CarrierIntersections(a, b))
        if (IsOnSegment(a, p) && IsOnSegment(b, p)) AddDistinctPoint(points, p);
    return points;
}

void AddSegmentExtents(const PathSegment& s, double z, ZcDbExtents& ext)
{
    ext.addPoint({s.start.x, s.start.y, z});
    ext.addPoint({s.end.x, s.end.y, z});
    const auto arc = ArcOf(s);
    if (!arc) return;
    // An arc can reach beyond its ends only where it passes 0, 90, 180 or 270 degrees. A
    // counter-clockwise half circle starting at 0 gains its top at 90 degrees, while 270 exceeds
    // its sweep and is skipped.
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const double turn = AngleFromStart(*arc, quadrant * std::numbers::pi / 2.0);
        if (turn > std::abs(arc->sweep)) continue;
        const ZcGePoint2d extreme = ArcPointAt(*arc, turn);
        ext.addPoint({extreme.x, extreme.y, z});
    }
}

void AddDistinctPoint(std::vector<ZcGePoint2d>& points, const ZcGePoint2d& p)
{
    // The first of several close points stays, so the order of discovery is preserved.
    for (const ZcGePoint2d& q : points)
        if (q.distanceTo(p) < kGeomTol) return;
    points.push_back(p);
}
