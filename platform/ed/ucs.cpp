/*
 * Keeps one matrix from user to world coordinates in the editor state and converts points and
 * displacements between systems by way of world coordinates: the source's matrix leads there, the
 * inverse of the target's leads on.
 */
#include "platform/ed/ucs.h"

#include <optional>

#include "platform/ed/editor_state.h"

namespace {

// The matrix from a coordinate system to world coordinates, none for an unknown code.
std::optional<ZcGeMatrix3d> ToWorld(const resbuf* system)
{
    if (!system || system->restype != RTSHORT)
        return std::nullopt;
    switch (system->resval.rint) {
    case 0: return ZcGeMatrix3d();
    case 1:
    case 2: return Editor().userToWorld;
    default: return std::nullopt;
    }
}

}  // namespace

int zcedGetCurrentUCS(ZcGeMatrix3d& userToWorld)
{
    userToWorld = Editor().userToWorld;
    return RTNORM;
}

int zcedSetCurrentUCS(const ZcGeMatrix3d& userToWorld)
{
    // A singular matrix has no inverse, which zcedTrans needs when the target is the user system.
    // The system set before stays.
    if (userToWorld.isSingular())
        return RTERROR;
    Editor().userToWorld = userToWorld;
    return RTNORM;
}

int zcedTrans(const ads_point point, const resbuf* from, const resbuf* to, int disp, ads_point result)
{
    const std::optional<ZcGeMatrix3d> fromWorld = ToWorld(from);
    const std::optional<ZcGeMatrix3d> toWorld = ToWorld(to);
    if (!fromWorld || !toWorld || !point || !result)
        return RTERROR;
    ZcGeMatrix3d transform = toWorld->inverse() * *fromWorld;
    // A displacement has no place, so only the linear part may act on it.
    if (disp)
        transform.setTranslation(ZcGeVector3d(0, 0, 0));
    const ZcGePoint3d converted = transform * ZcGePoint3d(point[X], point[Y], point[Z]);
    result[X] = converted.x;
    result[Y] = converted.y;
    result[Z] = converted.z;
    return RTNORM;
}
