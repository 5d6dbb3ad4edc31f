/*
 * Computes arcs in the user plane from three points, from a centre, or from a starting direction.
 * Each function turns away input without a usable circle through Refused, which prints the reason,
 * and otherwise returns a PlaneArc whose bulge sign tells which way it turns. Nothing is kept
 * between calls and no drawing is changed; adding the entity is left to the caller.
 */
#include "commands/arc_from_points.h"

#include <cmath>

#include "commands/circle_command.h"
#include "commands/command_text.h"
#include "platform/ed/output.h"
#include "platform/ge/bulge.h"
#include "platform/ge/drawing_reach.h"

namespace {

constexpr CommandText kPointsCoincide = {"\nTwo of the points coincide: no arc is drawn.",
                                         "\nDwa z punktów pokrywają się: łuk nie zostaje narysowany."};
constexpr CommandText kOnOneLine = {"\nThe three points are on one line: no arc is drawn.",
                                    "\nTrzy punkty leżą na jednej prostej: łuk nie zostaje narysowany."};
constexpr CommandText kStartIsCentre = {"\nThe start point is the center: no arc is drawn.",
                                        "\nPunkt początkowy jest środkiem: łuk nie zostaje narysowany."};
constexpr CommandText kEndIsCentre = {"\nThe end point is the center: no arc is drawn.",
                                      "\nPunkt końcowy jest środkiem: łuk nie zostaje narysowany."};
constexpr CommandText kNoTurn = {
    "\nThe end point is in the start point's direction from the center: no arc is drawn.",
    "\nPunkt końcowy leży w kierunku punktu początkowego od środka: łuk nie zostaje narysowany."};
constexpr CommandText kBehindTangent = {
    "\nThe end point is back along the tangent: no arc is drawn.",
    "\nPunkt końcowy leży z tyłu na przedłużeniu stycznej: łuk nie zostaje narysowany."};

// Returning nullopt_t lets a caller print the reason and leave in a single return statement.
std::nullopt_t Refused(const CommandText& reason)
{
    zcutPrintf("%s", Localised(reason));
    return std::nullopt;
}

ZcGePoint3d At(const ZcGePoint2d& p) { return {p.x, p.y, 0.0}; }

}  // namespace

std::optional<PlaneArc> ArcThroughPoints(const ZcGePoint2d& start, const ZcGePoint2d& middle, const ZcGePoint2d& end)
{
    // Tested before the circle is sought, so that coinciding points get their own message and not
    // the one about a line.
    if (start == middle || middle == end || end == start)
        return Refused(kPointsCoincide);
    // Points all but on one line put the centre out of any drawing's reach.
    const std::optional<ZcGePoint3d> centre = CentreThrough(At(start), At(middle), At(end));
    if (!centre || !WithinDrawingReach(*centre))
        return Refused(kOnOneLine);
    return PlaneArc{start, end, centre->to2d(), centre->to2d().distanceTo(start), BulgeThrough(start, middle, end)};
}

std::optional<PlaneArc> ArcAboutCentre(const ZcGePoint2d& start, const ZcGePoint2d& centre, const ZcGePoint2d& toward)
{
    // These two checks come before the arithmetic below, which divides by the distance from centre
    // to toward and needs a radius above zero.
    if (start == centre)
        return Refused(kStartIsCentre);
    if (toward == centre)
        return Refused(kEndIsCentre);
    const double sx = start.x - centre.x, sy = start.y - centre.y;
    const double tx = toward.x - centre.x, ty = toward.y - centre.y;
    // A zero cross product puts both points on one line through the centre, and a positive dot
    // product puts them on the same side. About (0,0) from (2,0), toward (5,0) gives 0 and 10 and
    // is refused; toward (-5,0) gives 0 and -10 and goes on as a half circle.
    if (sx * ty - sy * tx == 0 && sx * tx + sy * ty > 0)
        return Refused(kNoTurn);
    // Scales the vector to toward so that it ends on the circle: with centre (0,0), start (2,0)
    // and toward (0,5), along is 2 / 5 = 0.4 and the end is (0,2).
    const double radius = centre.distanceTo(start), along = radius / centre.distanceTo(toward);
    const ZcGePoint2d end(centre.x + tx * along, centre.y + ty * along);
    return PlaneArc{start, end, centre, radius, BulgeAbout(start, centre, toward)};
}

std::optional<PlaneArc> ArcLeaving(const ZcGePoint2d& start, double direction, const ZcGePoint2d& end)
{
    const double bulge = BulgeLeaving(start, direction, end);
    // A straight segment has no circle, so it returns before CircleOfBulge is called. Its centre
    // and radius are placeholders, and callers have to look at the bulge before using them.
    if (bulge == 0)
        return PlaneArc{start, end, {}, 0.0, 0.0};
    const BulgeCircle circle = CircleOfBulge(start, end, bulge);
    // Toward an end back along the tangent the circle grows beyond any drawing's reach.
    if (!WithinDrawingReach(circle.centre) || !WithinDrawingReach(circle.radius))
        return Refused(kBehindTangent);
    return PlaneArc{start, end, circle.centre, circle.radius, bulge};
}
