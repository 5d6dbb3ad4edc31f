/*
 * Draws a rectangle as one closed polyline from two opposite corners given in user coordinates.
 * RectangCommand turns down corners that share an x or a y, which would enclose no area, before it
 * makes an entity.
 */
#include "commands/rectang_command.h"

#include <vector>

#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/model_space.h"
#include "commands/user_polyline.h"
#include "platform/db/database.h"
#include "platform/db/polyline.h"
#include "platform/ed/output.h"

namespace {

constexpr CommandText kFirstCorner = {"\nSpecify first corner point: ", "\nOkreśl pierwszy narożnik: "};
constexpr CommandText kOtherCorner = {"\nSpecify other corner point: ", "\nOkreśl drugi narożnik: "};
constexpr CommandText kSameX = {"\nThe corners have the same x (%g): no rectangle is drawn.",
                                "\nNarożniki mają tę samą współrzędną x (%g): prostokąt nie zostaje narysowany."};
constexpr CommandText kSameY = {"\nThe corners have the same y (%g): no rectangle is drawn.",
                                "\nNarożniki mają tę samą współrzędną y (%g): prostokąt nie zostaje narysowany."};

}  // namespace

void RectangCommand()
{
    if (!zcdbWorkingDatabase())
        return;
    const auto first = AskPoint(Localised(kFirstCorner));
    const auto other = first ? AskPoint(Localised(kOtherCorner), &*first) : std::nullopt;
    if (!other)
        return;
    if (first->x == other->x) {
        // The localised message is itself the format string, so each language's text must keep its
        // one %g.
        zcutPrintf(Localised(kSameX), first->x);
        return;
    }
    if (first->y == other->y) {
        zcutPrintf(Localised(kSameY), first->y);
        return;
    }
    // The corners go round in order, with sides along the user axes: (1,2) and (5,4) give (1,2),
    // (5,2), (5,4), (1,4).
    const std::vector<PlaneVertex> corners = {
        {{first->x, first->y}}, {{other->x, first->y}}, {{other->x, other->y}}, {{first->x, other->y}}};
    auto rectangle = new ZcDbPolyline(4u);
    // The first corner's z sets the height of the whole rectangle; the other corner's z is not
    // used.
    SetInUserPlane(*rectangle, corners, first->z, true);
    AddToModelSpace(rectangle);
}
