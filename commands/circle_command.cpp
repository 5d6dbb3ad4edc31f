/*
 * Asks for a circle in one of three ways and adds it to model space. The first answer decides: a
 * point leads to ByCentre, a keyword to ByThreePoints or ByTwoPoints. Each of them ends in
 * AddCircle, the one place where the radius is checked and the user's centre is converted for the
 * entity. A prompt is asked only if the one before it was answered, so giving up at any step draws
 * nothing.
 */
#include "commands/circle_command.h"

#include <cmath>

#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/model_space.h"
#include "commands/world_points.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"
#include "platform/ge/drawing_reach.h"

namespace {

constexpr CommandText kCentre = {"\nSpecify center point for circle or [3P/2P]: ",
                                 "\nOkreśl punkt środkowy okręgu lub [3P/2P]: "};
constexpr CommandText kRadius = {"\nSpecify radius of circle or [Diameter]: ",
                                 "\nOkreśl promień okręgu lub [Średnica]: "};
constexpr CommandText kDiameter = {"\nSpecify diameter of circle: ", "\nOkreśl średnicę okręgu: "};
constexpr CommandText kDiameterKeyword = {"Diameter", "Średnica"};
constexpr CommandText kFirstEnd = {"\nSpecify first end point of circle's diameter: ",
                                   "\nOkreśl pierwszy punkt końcowy średnicy okręgu: "};
constexpr CommandText kSecondEnd = {"\nSpecify second end point of circle's diameter: ",
                                    "\nOkreśl drugi punkt końcowy średnicy okręgu: "};
constexpr CommandText kFirstPoint = {"\nSpecify first point on circle: ", "\nOkreśl pierwszy punkt na okręgu: "};
constexpr CommandText kSecondPoint = {"\nSpecify second point on circle: ", "\nOkreśl drugi punkt na okręgu: "};
constexpr CommandText kThirdPoint = {"\nSpecify third point on circle: ", "\nOkreśl trzeci punkt na okręgu: "};
constexpr CommandText kNoRadius = {"\nThe radius must be more than zero: no circle is drawn.",
                                   "\nPromień musi być większy od zera: okrąg nie zostaje narysowany."};
constexpr CommandText kCollinear = {"\nThe three points are on one line: no circle is drawn.",
                                    "\nTrzy punkty leżą na jednej prostej: okrąg nie zostaje narysowany."};

// A circle of the user coordinate system, added to model space; nothing but the reason when its
// radius is none.
void AddCircle(const ZcGePoint3d& centre, double radius)
{
    // Written as !(radius > 0) so that NaN, which fails every ordered comparison, is refused as
    // well; isfinite then stops infinity.
    if (!(radius > 0) || !std::isfinite(radius)) {
        zcutPrintf("%s", Localised(kNoRadius));
        return;
    }
    AddToModelSpace(new ZcDbCircle(InObjectSystem(centre), UserNormal(), radius));
}

void ByTwoPoints()
{
    const auto first = AskPoint(Localised(kFirstEnd));
    // The conditional chain passes a none along: without a first point the second is not asked
    // for, and the one test below covers both.
    const auto second = first ? AskPoint(Localised(kSecondEnd), &*first) : std::nullopt;
    if (!second)
        return;
    // The ends (0,0,0) and (6,8,0) give the centre (3,4,0) and the radius 5.
    AddCircle(ZcGePoint3d((first->x + second->x) / 2, (first->y + second->y) / 2, first->z),
              first->distanceTo(*second) / 2);
}

void ByThreePoints()
{
    const auto first = AskPoint(Localised(kFirstPoint));
    const auto second = first ? AskPoint(Localised(kSecondPoint), &*first) : std::nullopt;
    const auto third = second ? AskPoint(Localised(kThirdPoint), &*second) : std::nullopt;
    if (!third)
        return;
    // Points all but on one line put the centre out of any drawing's reach.
    const std::optional<ZcGePoint3d> centre = CentreThrough(*first, *second, *third);
    if (!centre || !WithinDrawingReach(*centre)) {
        zcutPrintf("%s", Localised(kCollinear));
        return;
    }
    AddCircle(*centre, centre->distanceTo(*first));
}

void ByCentre(const ZcGePoint3d& centre)
{
    ads_real radius = 0;
    // The keyword holds for the next prompt only, so this must stay directly before zcedGetDist.
    zcedInitGet(0, Localised(kDiameterKeyword));
    const int status = zcedGetDist(UserPoint(centre).xyz, Localised(kRadius), &radius);
    if (status == RTKWORD) {
        // Esc or Enter at the diameter gives none, and no circle is drawn; a diameter is halved,
        // and AddCircle refuses it if it is zero or negative.
        if (const auto across = AskDistance(Localised(kDiameter), &centre))
            AddCircle(centre, *across / 2);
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
    // The cross product of the sides from a, doubled. It is zero when the points are on one line
    // or two of them coincide, and it is the divisor below.
    const double twiceArea = 2 * (bx * cy - by * cx);
    // The longer side squared makes the test relative, so a tiny triangle is judged by its shape
    // just as a huge one is. The 1e-300 keeps the tolerance above zero when all three points
    // coincide.
    const double scale = std::max({bx * bx + by * by, cx * cx + cy * cy, 1e-300});
    if (std::abs(twiceArea) <= 1e-12 * scale)
        return std::nullopt;
    const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    // For a (0,0), b (4,0) and c (0,2): b2 is 16, c2 is 4 and twiceArea is 16, so x = 2*16/16 = 2
    // and y = 4*4/16 = 1, the middle of the side from b to c.
    return ZcGePoint3d(a.x + (cy * b2 - by * c2) / twiceArea, a.y + (bx * c2 - cx * b2) / twiceArea, a.z);
}

void CircleCommand()
{
    if (!zcdbWorkingDatabase())
        return;
    zcedInitGet(0, "3P 2P");
    ads_point centre;
    const int status = zcedGetPoint(nullptr, Localised(kCentre), centre);
    if (status == RTKWORD) {
        // Only two keywords were listed, so whatever is not 3P is 2P.
        EnteredKeyword() == "3P" ? ByThreePoints() : ByTwoPoints();
        return;
    }
    // centre holds a point only when the status is RTNORM; Enter and Esc end the command here.
    if (status == RTNORM)
        ByCentre(ZcGePoint3d(centre[X], centre[Y], centre[Z]));
}
