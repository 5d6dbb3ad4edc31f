#include "platform/db/path_offset.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/db/vec2.h"
#include "platform/ge/bulge.h"

namespace {

// One offset segment while the joins are worked out. An arc keeps its circle and is trimmed by
// angle, a line keeps its direction; both remember the original vertices they came from.
struct Piece {
    bool isArc = false;
    ZcGePoint2d start, end;          // a line's ends
    SegmentArc arc;                  // an arc's circle and angles
    Vec2 direction;                  // a line's direction before any trimming
    ZcGePoint2d fromVertex, toVertex;
};

// The angle brought into [-pi, pi].
double WrapPi(double angle) { return std::remainder(angle, 2.0 * std::numbers::pi); }

ZcGePoint2d StartOf(const Piece& p) { return p.isArc ? ArcPointAt(p.arc, 0.0) : p.start; }
ZcGePoint2d EndOf(const Piece& p)
{
    return p.isArc ? ArcPointAt(p.arc, std::abs(p.arc.sweep)) : p.end;
}

std::optional<Piece> OffsetSegment(const PathSegment& s, double distance)
{
    Piece piece;
    piece.fromVertex = s.start;
    piece.toVertex = s.end;
    if (const auto arc = ArcOf(s)) {
        piece.isArc = true;
        piece.arc = *arc;
        piece.arc.radius += arc->sweep > 0.0 ? distance : -distance;
        if (piece.arc.radius <= kGeomTol) return std::nullopt;
        return piece;
    }
    const Vec2 chord = s.end - s.start;
    piece.direction = chord * (1.0 / chord.length());
    const Vec2 shift = piece.direction.right() * distance;
    piece.start = s.start + shift;
    piece.end = s.end + shift;
    return piece;
}

// A segment standing for the line or circle the piece lies on, for CarrierIntersections.
PathSegment CarrierOf(const Piece& p)
{
    if (!p.isArc) return {p.start, p.start + p.direction, 0.0};
    const Vec2 across = Polar(0.0, p.arc.radius);
    return {p.arc.centre + across, p.arc.centre + across * -1.0, 1.0};
}

void MoveStart(Piece& p, const ZcGePoint2d& to)
{
    if (!p.isArc) {
        p.start = to;
        return;
    }
    const double newStart = AngleOf(to - p.arc.centre);
    const double turned = WrapPi(newStart - p.arc.startAngle);
    p.arc.sweep -= turned;
    p.arc.startAngle = newStart;
}

void MoveEnd(Piece& p, const ZcGePoint2d& to)
{
    if (!p.isArc) {
        p.end = to;
        return;
    }
    const double oldEnd = p.arc.startAngle + p.arc.sweep;
    p.arc.sweep += WrapPi(AngleOf(to - p.arc.centre) - oldEnd);
}

// True when trimming has shrunk the piece to nothing or turned it around.
bool Vanished(const Piece& p, const Piece& original)
{
    if (p.isArc)
        return p.arc.sweep * original.arc.sweep <= 0.0 ||
               std::abs(p.arc.sweep) * p.arc.radius < kGeomTol;
    return (p.end - p.start).dot(p.direction) < kGeomTol;
}

Piece RoundJoin(const ZcGePoint2d& from, const ZcGePoint2d& to, const ZcGePoint2d& centre)
{
    Piece join;
    join.isArc = true;
    join.arc.centre = centre;
    join.arc.radius = from.distanceTo(centre);
    join.arc.startAngle = AngleOf(from - centre);
    join.arc.sweep = WrapPi(AngleOf(to - centre) - join.arc.startAngle);
    join.fromVertex = join.toVertex = centre;
    return join;
}

// Makes a's end and b's start meet; returns the round join to put between them when their lines
// or circles do not meet.
std::optional<Piece> Join(Piece& a, Piece& b)
{
    const ZcGePoint2d aEnd = EndOf(a), bStart = StartOf(b);
    if (aEnd.distanceTo(bStart) < kGeomTol) return std::nullopt;
    const ZcGePoint2d vertex{(a.toVertex.x + b.fromVertex.x) / 2.0,
                             (a.toVertex.y + b.fromVertex.y) / 2.0};
    const auto candidates = CarrierIntersections(CarrierOf(a), CarrierOf(b));
    if (candidates.empty()) {
        if (aEnd.distanceTo(vertex) < kGeomTol) return std::nullopt;
        return RoundJoin(aEnd, bStart, vertex);
    }
    ZcGePoint2d meet = candidates.front();
    for (const ZcGePoint2d& c : candidates)
        if (c.distanceTo(vertex) < meet.distanceTo(vertex)) meet = c;
    MoveEnd(a, meet);
    MoveStart(b, meet);
    return std::nullopt;
}

struct Joined {
    std::vector<Piece> pieces;  // round joins included
    int vanished = -1;          // index into the input pieces of the first that vanished
};

Joined JoinAll(std::vector<Piece> pieces, bool closed)
{
    const std::vector<Piece> originals = pieces;
    const int n = static_cast<int>(pieces.size());
    std::vector<std::optional<Piece>> joinsAfter(n);
    const int joints = closed && n > 1 ? n : n - 1;
    for (int i = 0; i < joints; ++i) joinsAfter[i] = Join(pieces[i], pieces[(i + 1) % n]);
    Joined joined;
    for (int i = 0; i < n; ++i) {
        if (joined.vanished < 0 && Vanished(pieces[i], originals[i])) joined.vanished = i;
        joined.pieces.push_back(pieces[i]);
        if (joinsAfter[i]) joined.pieces.push_back(*joinsAfter[i]);
    }
    return joined;
}

double BulgeOf(const Piece& p) { return p.isArc ? BulgeOfSweep(p.arc.sweep) : 0.0; }

Path2d ToPath(const std::vector<Piece>& pieces, bool closed)
{
    Path2d path;
    path.closed = closed;
    for (const Piece& p : pieces) path.vertices.push_back({StartOf(p), BulgeOf(p)});
    if (!closed) path.vertices.push_back({EndOf(pieces.back()), 0.0});
    return path;
}

}  // namespace

std::optional<Path2d> OffsetPath(const Path2d& path, double distance)
{
    if (!std::isfinite(distance)) return std::nullopt;
    std::vector<Piece> pieces;
    for (int i = 0; i < SegmentCount(path); ++i) {
        const PathSegment s = SegmentAt(path, i);
        if (IsDegenerate(s)) continue;
        if (auto piece = OffsetSegment(s, distance)) pieces.push_back(*piece);
    }
    while (!pieces.empty()) {
        const Joined joined = JoinAll(pieces, path.closed);
        if (joined.vanished < 0) return ToPath(joined.pieces, path.closed);
        pieces.erase(pieces.begin() + joined.vanished);
    }
    return std::nullopt;
}
