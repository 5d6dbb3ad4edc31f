/*
 * Builds the matrix whose columns are an entity's axes in world terms, and uses it to restate
 * world transformations in the entity's plane.
 */
#include "platform/db/ocs.h"

#include <cmath>

ZcGeMatrix3d OcsToWcs(const ZcGeVector3d& normal)
{
    const ZcGeVector3d n = normal.normal();
    if (n.isZeroLength() || n.isEqualTo(ZcGeVector3d::kZAxis, 1e-12)) return {};
    constexpr double kLimit = 1.0 / 64.0;
    // Close to world z, a cross product with z would nearly vanish, so y is used. For n = (0, 0,
    // -1), ax is (-1, 0, 0) and ay is (0, 1, 0).
    const ZcGeVector3d ax =
        (std::abs(n.x) < kLimit && std::abs(n.y) < kLimit ? ZcGeVector3d::kYAxis
                                                          : ZcGeVector3d::kZAxis)
            .crossProduct(n)
            .normal();
    const ZcGeVector3d ay = n.crossProduct(ax).normal();
    ZcGeMatrix3d m;
    const ZcGeVector3d axes[] = {ax, ay, n};
    for (int column = 0; column < 3; ++column) {
        m.entry[0][column] = axes[column].x;
        m.entry[1][column] = axes[column].y;
        m.entry[2][column] = axes[column].z;
    }
    return m;
}

ZcGeMatrix3d InPlaneOf(const ZcGeMatrix3d& m, const ZcGeVector3d& normal)
{
    if (normal.normal().isEqualTo(ZcGeVector3d::kZAxis, 1e-12)) return m;
    const ZcGeMatrix3d toWorld = OcsToWcs(normal);
    // Applied right to left: plane to world, m, then back.
    return toWorld.inverse() * m * toWorld;
}
