/*
 * Converts points between value and array form, and between coordinate systems by way of the
 * host's own transformation, which works on arrays and takes each system as a short in a result
 * buffer.
 */
#include "marvo/toolkit/coordinates.h"

#include "platform/ed/ucs.h"

namespace {

constexpr short kWorld = 0;
constexpr short kUser = 1;

ZcGePoint3d Translate(const ZcGePoint3d& point, short from, short to)
{
    resbuf fromSystem{nullptr, RTSHORT, {}};
    fromSystem.resval.rint = from;
    resbuf toSystem{nullptr, RTSHORT, {}};
    toSystem.resval.rint = to;
    ads_point in;
    ToAdsPoint(point, in);
    ads_point out;
    // Filled with the input beforehand, so the point comes back unconverted if the host writes no
    // result.
    ToAdsPoint(point, out);
    // The 0 marks a point, not a displacement, so a shifted user origin counts.
    zcedTrans(in, &fromSystem, &toSystem, 0, out);
    return FromAdsPoint(out);
}

}  // namespace

void ToAdsPoint(const ZcGePoint3d& point, ads_point out)
{
    out[X] = point.x;
    out[Y] = point.y;
    out[Z] = point.z;
}

ZcGePoint3d FromAdsPoint(const ads_point point)
{
    return {point[X], point[Y], point[Z]};
}

ZcGePoint3d UserToWorld(const ZcGePoint3d& point)
{
    return Translate(point, kUser, kWorld);
}

ZcGePoint3d WorldToUser(const ZcGePoint3d& point)
{
    return Translate(point, kWorld, kUser);
}
