/*
 * Builds the local axes of an island's arm from two points and tells whether they are usable.
 */
#include "marvo/islands/island_frame.h"

#include <cmath>

#include "marvo/geometry/angles.h"
#include "marvo/geometry/points.h"

namespace {

const ZcGeVector3d kZAxis{0.0, 0.0, 1.0};

}  // namespace

IslandFrame MakeIslandFrame(ZcGePoint3d P1, ZcGePoint3d P2, double R)
{
    const ZcGeVector3d u = UnitVectorBetween(P1, P2);
    ZcGeVector3d n = u;
    n.rotateBy(Pi() / 2.0, kZAxis);
    ZcGePoint3d Q = P2;
    Q.rotateBy(Pi() / 2.0, kZAxis, P1);
    // P1 (0, 0), P2 (10, 0) and R = 5 give u (1, 0), n (0, 1), Q (0, 10) and, behind P1, the point
    // (-5, 0).
    return {P1, P2, u, n, Q, PointAlong(P1, P2, -R), R};
}

bool HasDirection(const IslandFrame& frame)
{
    // Coincident points divide 0 by 0 when u is built, and the resulting NaN fails isfinite.
    return std::isfinite(frame.u.x) && std::isfinite(frame.u.y) && std::isfinite(frame.u.z);
}
