/*
 * Recognises matrices that act on the XY plane as a similarity, and applies them to angles,
 * points, heights and paths. TransformPath takes both the matrix and the PlaneSimilarity read from
 * it, so the two must belong together.
 */
#include "platform/db/plane_transform.h"

#include <cmath>

std::optional<PlaneSimilarity> AsPlaneSimilarity(const ZcGeMatrix3d& m)
{
    const auto& e = m.entry;
    const double a = e[0][0], b = e[0][1], c = e[1][0], d = e[1][1];
    const double scale = std::hypot(a, c);
    const double tol = 1e-9 * (1.0 + scale);
    if (scale < tol) return std::nullopt;
    // These terms would let height shift the XY position, or XY position change the height.
    if (std::abs(e[0][2]) > tol || std::abs(e[1][2]) > tol || std::abs(e[2][0]) > tol ||
        std::abs(e[2][1]) > tol)
        return std::nullopt;
    // A pure turn has columns (a, c) and (-c, a); a mirror has (a, c) and (c, -a). With a = 0, c =
    // 2, b = -2, d = 0 the result is scale 2, rotation pi/2.
    const bool turned = std::abs(b + c) <= tol && std::abs(d - a) <= tol;
    const bool mirrored = std::abs(b - c) <= tol && std::abs(d + a) <= tol;
    if (!turned && !mirrored) return std::nullopt;
    return PlaneSimilarity{scale, std::atan2(c, a), mirrored && !turned};
}

double MapAngle(const PlaneSimilarity& s, double angle)
{
    return s.mirrored ? s.rotation - angle : s.rotation + angle;
}

ZcGePoint2d TransformXY(const ZcGeMatrix3d& m, const ZcGePoint2d& p, double z)
{
    const ZcGePoint3d moved = m * ZcGePoint3d(p.x, p.y, z);
    return {moved.x, moved.y};
}

double TransformZ(const ZcGeMatrix3d& m, double z) { return m.entry[2][2] * z + m.entry[2][3]; }

Path2d TransformPath(const Path2d& path, double z, const ZcGeMatrix3d& m, const PlaneSimilarity& s)
{
    Path2d moved = path;
    for (PathVertex& v : moved.vertices) {
        v.point = TransformXY(m, v.point, z);
        if (s.mirrored) v.bulge = -v.bulge;
    }
    return moved;
}
