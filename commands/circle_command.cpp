#include "commands/circle_command.h"

#include <cmath>
#include <cstring>

#include "commands/world_points.h"
#include "platform/db/block_table.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/host_texts.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"
#include "platform/ge/drawing_reach.h"

namespace {

// A circle of the user coordinate system, added to model space; nothing but the reason when its
// radius is none.
void AddCircle(const ZcGePoint3d& centre, double radius)
{
    if (!(radius > 0) || !std::isfinite(radius)) {
        zcutPrintf("%s", HostTextOf(HostText::kCircleNoRadius));
        return;
    }
    const ads_point userCentre = {centre.x, centre.y, centre.z};
    const ads_point origin = {0, 0, 0}, up = {0, 0, 1};
    const ZcGeVector3d normal = InWorld(up) - InWorld(origin);
    ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(zcdbWorkingDatabase()->modelSpaceId(), ZcDb::kForWrite);
    auto* circle = new ZcDbCircle(InWorld(userCentre), normal, radius);
    if (modelSpace.openStatus() != Zcad::eOk || modelSpace->appendZcDbEntity(circle) != Zcad::eOk) {
        delete circle;
        return;
    }
    circle->close();
}

std::optional<ZcGePoint3d> AskPoint(HostText prompt, const ZcGePoint3d* base = nullptr)
{
    ads_point point;
    const ads_point from = {base ? base->x : 0, base ? base->y : 0, base ? base->z : 0};
    if (zcedGetPoint(base ? from : nullptr, HostTextOf(prompt), point) != RTNORM)
        return std::nullopt;
    return ZcGePoint3d(point[X], point[Y], point[Z]);
}

void ByTwoPoints()
{
    const auto first = AskPoint(HostText::kCircleFirstEnd);
    const auto second = first ? AskPoint(HostText::kCircleSecondEnd, &*first) : std::nullopt;
    if (!second)
        return;
    AddCircle(ZcGePoint3d((first->x + second->x) / 2, (first->y + second->y) / 2, first->z),
              first->distanceTo(*second) / 2);
}

void ByThreePoints()
{
    const auto first = AskPoint(HostText::kCircleFirstPoint);
    const auto second = first ? AskPoint(HostText::kCircleSecondPoint, &*first) : std::nullopt;
    const auto third = second ? AskPoint(HostText::kCircleThirdPoint, &*second) : std::nullopt;
    if (!third)
        return;
    // Points all but on one line put the centre out of any drawing's reach.
    const std::optional<ZcGePoint3d> centre = CentreThrough(*first, *second, *third);
    if (!centre || !WithinDrawingReach(*centre)) {
        zcutPrintf("%s", HostTextOf(HostText::kCircleCollinear));
        return;
    }
    AddCircle(*centre, centre->distanceTo(*first));
}

void ByCentre(const ZcGePoint3d& centre)
{
    const std::string diameter = HostTextOf(HostText::kCircleDiameterKeyword);
    const ads_point base = {centre.x, centre.y, centre.z};
    ads_real radius = 0;
    zcedInitGet(0, diameter.c_str());
    const int status = zcedGetDist(base, HostTextOf(HostText::kCircleRadius), &radius);
    if (status == RTKWORD) {
        ads_real across = 0;
        if (zcedGetDist(base, HostTextOf(HostText::kCircleDiameter), &across) == RTNORM)
            AddCircle(centre, across / 2);
        return;
    }
    if (status == RTNORM)
        AddCircle(centre, radius);
}

}  // namespace

std::optional<ZcGePoint3d> CentreThrough(const ZcGePoint3d& a, const ZcGePoint3d& b, const ZcGePoint3d& c)
{
    // The crossing of the perpendicular bisectors, from a.
    const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
    const double twiceArea = 2 * (bx * cy - by * cx);
    const double scale = std::max({bx * bx + by * by, cx * cx + cy * cy, 1e-300});
    if (std::abs(twiceArea) <= 1e-12 * scale)
        return std::nullopt;
    const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    return ZcGePoint3d(a.x + (cy * b2 - by * c2) / twiceArea, a.y + (bx * c2 - cx * b2) / twiceArea, a.z);
}

void CircleCommand()
{
    if (!zcdbWorkingDatabase())
        return;
    zcedInitGet(0, "3P 2P");
    ads_point centre;
    const int status = zcedGetPoint(nullptr, HostTextOf(HostText::kCircleCentre), centre);
    if (status == RTKWORD) {
        char keyword[512] = {};
        zcedGetInput(keyword);
        std::strcmp(keyword, "3P") == 0 ? ByThreePoints() : ByTwoPoints();
        return;
    }
    if (status == RTNORM)
        ByCentre(ZcGePoint3d(centre[X], centre[Y], centre[Z]));
}
