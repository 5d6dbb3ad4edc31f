/*
 * Takes points from the user system to world coordinates, and from there to the object system of
 * the user plane's normal.
 */
#include "commands/world_points.h"

#include "commands/model_space.h"
#include "platform/db/ocs.h"
#include "platform/ed/ucs.h"

ZcGePoint3d InWorld(const ads_point user)
{
    resbuf from{}, to{};
    from.restype = to.restype = RTSHORT;
    // For zcedTrans, 1 names the user system and 0 the world.
    from.resval.rint = 1;
    to.resval.rint = 0;
    ads_point world;
    zcedTrans(user, &from, &to, 0, world);
    return {world[X], world[Y], world[Z]};
}

ZcGePoint3d InWorld(const ZcGePoint3d& user)
{
    const ads_point point = {user.x, user.y, user.z};
    return InWorld(point);
}

ZcGePoint3d InObjectSystem(const ZcGePoint3d& user)
{
    return OcsToWcs(UserNormal()).inverse() * InWorld(user);
}
