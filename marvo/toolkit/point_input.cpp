/*
 * Asks the host for points and converts between its user coordinates and the callers' world
 * coordinates. GetPointById loads a prompt for GetPointUcs, which converts both ways and reports
 * failure; GetPointRaw hands on the point without its status.
 */
#include "marvo/toolkit/point_input.h"

#include "marvo/toolkit/coordinates.h"
#include "platform/ed/input.h"
#include "platform/sys/resources.h"

namespace {

// Asks the host; the point is as the host gives it (user coordinates).
int AskPoint(std::optional<ZcGePoint3d> userBase, const char* prompt, ZcGePoint3d& point)
{
    ads_point base{};
    if (userBase)
        ToAdsPoint(*userBase, base);
    ads_point picked{};
    const int status = zcedGetPoint(userBase ? base : nullptr, prompt, picked);
    // Converted whatever the status, as GetPointRaw uses the point without testing it.
    point = FromAdsPoint(picked);
    return status;
}

}  // namespace

int GetPointUcs(ZcGePoint3d& point, std::optional<ZcGePoint3d> base, const char* prompt)
{
    // The rubber band is drawn in user coordinates, so a world base must be converted before the
    // host sees it.
    if (base)
        base = WorldToUser(*base);
    ZcGePoint3d picked;
    if (AskPoint(base, prompt, picked) != RTNORM)
        return RTERROR;
    point = UserToWorld(picked);
    return RTNORM;
}

int GetPointById(ZcGePoint3d& point, std::optional<ZcGePoint3d> base, int promptId)
{
    return GetPointUcs(point, base, LoadResourceString(promptId).c_str());
}

ZcGePoint3d GetPointRaw(std::optional<ZcGePoint3d> base, const char* prompt, bool toWorld)
{
    ZcGePoint3d picked;
    // The base goes through unconverted, unlike in GetPointUcs.
    AskPoint(base, prompt, picked);
    return toWorld ? UserToWorld(picked) : picked;
}
