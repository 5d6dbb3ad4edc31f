/*
 * Turns the points a user gives into one arc in model space. ArcCommand branches on the first
 * answer: the keyword leads to ByCentreFirst, a point to FromStart, where the next answer settles
 * what is still to be asked. Each route passes plane coordinates to ArcThroughPoints or
 * ArcAboutCentre, and AddArc converts the result to the object system and adds the entity. A
 * prompt given up on the way, or points that make no arc, leave the drawing without a new entity.
 */
#include "commands/arc_command.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "commands/arc_from_points.h"
#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/model_space.h"
#include "commands/world_points.h"
#include "platform/db/arc.h"
#include "platform/db/database.h"
#include "platform/ed/input.h"

namespace {

constexpr CommandText kStartOrCentre = {"\nSpecify start point of arc or [Center]: ",
                                        "\nOkreśl punkt początkowy łuku lub [Środek]: "};
constexpr CommandText kSecondOrCentreEnd = {"\nSpecify second point of arc or [Center/End]: ",
                                            "\nOkreśl drugi punkt łuku lub [Środek/Koniec]: "};
constexpr CommandText kStart = {"\nSpecify start point of arc: ", "\nOkreśl punkt początkowy łuku: "};
constexpr CommandText kEnd = {"\nSpecify end point of arc: ", "\nOkreśl punkt końcowy łuku: "};
constexpr CommandText kCentre = {"\nSpecify center point of arc: ", "\nOkreśl punkt środkowy łuku: "};
constexpr CommandText kCentreKeyword = {"Center", "Środek"};
constexpr CommandText kEndKeyword = {"End", "Koniec"};

// The direction of p from centre in the object plane, in [0, 2 pi).
double AngleFrom(const ZcGePoint3d& centre, const ZcGePoint3d& p)
{
    // atan2 gives negative angles below the centre, so a full turn is added there: straight down
    // is -pi/2 and becomes 3 pi/2.
    const double angle = std::atan2(p.y - centre.y, p.x - centre.x);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// The arc of the user plane at user height z, stored counter-clockwise about the user normal.
void AddArc(const std::optional<PlaneArc>& arc, double z)
{
    if (!arc)
        return;
    // Centre and ends are converted before the angles are measured, because the entity keeps its
    // angles in the object system of its normal. All three take the same z, which keeps them in
    // one plane.
    const ZcGePoint3d centre = InObjectSystem({arc->centre.x, arc->centre.y, z});
    double startAngle = AngleFrom(centre, InObjectSystem({arc->start.x, arc->start.y, z}));
    double endAngle = AngleFrom(centre, InObjectSystem({arc->end.x, arc->end.y, z}));
    // A negative bulge runs clockwise, so the ends change places to keep the same curve. From
    // (1,0) through (0,-1) to (-1,0) the angles 0 and pi become pi and 0, which counter-clockwise
    // is still the lower half.
    if (arc->bulge < 0)
        std::swap(startAngle, endAngle);
    auto entity = new ZcDbArc(centre, arc->radius, startAngle, endAngle);
    entity->setNormal(UserNormal());
    AddToModelSpace(entity);
}

void ByCentreFirst()
{
    const auto centre = AskPoint(Localised(kCentre));
    // Each prompt depends on the answer before it, so giving up at one skips the rest and falls
    // through to the last test.
    const auto start = centre ? AskPoint(Localised(kStart), &*centre) : std::nullopt;
    const auto end = start ? AskPoint(Localised(kEnd), &*centre) : std::nullopt;
    if (end)
        AddArc(ArcAboutCentre(start->to2d(), centre->to2d(), end->to2d()), centre->z);
}

void FromStart(const ZcGePoint3d& start)
{
    const std::string centreWord = Localised(kCentreKeyword), endWord = Localised(kEndKeyword);
    zcedInitGet(0, (centreWord + " " + endWord).c_str());
    ads_point given;
    const int status = zcedGetPoint(UserPoint(start).xyz, Localised(kSecondOrCentreEnd), given);
    if (status == RTKWORD && EnteredKeyword() == centreWord) {
        const auto centre = AskPoint(Localised(kCentre), &start);
        const auto end = centre ? AskPoint(Localised(kEnd), &*centre) : std::nullopt;
        if (end)
            AddArc(ArcAboutCentre(start.to2d(), centre->to2d(), end->to2d()), start.z);
        return;
    }
    // Only two keywords were offered and the centre's has been dealt with, so this one is the end.
    // The end is asked before the centre here, yet ArcAboutCentre still takes the centre second.
    if (status == RTKWORD) {
        const auto end = AskPoint(Localised(kEnd), &start);
        const auto centre = end ? AskPoint(Localised(kCentre), &start) : std::nullopt;
        if (centre)
            AddArc(ArcAboutCentre(start.to2d(), centre->to2d(), end->to2d()), start.z);
        return;
    }
    if (status != RTNORM)
        return;
    const ZcGePoint3d second(given[X], given[Y], given[Z]);
    if (const auto end = AskPoint(Localised(kEnd), &second))
        AddArc(ArcThroughPoints(start.to2d(), second.to2d(), end->to2d()), start.z);
}

}  // namespace

void ArcCommand()
{
    if (!zcdbWorkingDatabase())
        return;
    zcedInitGet(0, Localised(kCentreKeyword));
    ads_point start;
    const int status = zcedGetPoint(nullptr, Localised(kStartOrCentre), start);
    if (status == RTKWORD)
        ByCentreFirst();
    else if (status == RTNORM)
        FromStart(ZcGePoint3d(start[X], start[Y], start[Z]));
}
