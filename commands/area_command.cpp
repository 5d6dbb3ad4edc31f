/*
 * Measures a boundary and prints its area and length. The first answer in AreaCommand picks the
 * source: a point starts ByCorners, which gathers vertices, while the keyword or a bare Enter goes
 * to ByObject, which takes the path of a picked entity opened for reading. Both hand a Path2d to
 * ShowArea, so the heights of the corners play no part.
 */
#include "commands/area_command.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "commands/command_input.h"
#include "commands/command_text.h"
#include "commands/number_text.h"
#include "commands/object_selection.h"
#include "platform/db/circle.h"
#include "platform/db/entity_paths.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/entity_type_name.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"

namespace {

constexpr CommandText kFirstCorner = {"\nSpecify first corner point or [Object] <Object>: ",
                                      "\nOkreśl pierwszy punkt narożnika lub [Obiekt] <Obiekt>: "};
constexpr CommandText kObject = {"Object", "Obiekt"};
constexpr CommandText kNextCorner = {"\nSpecify next point or press ENTER for total: ",
                                     "\nOkreśl następny punkt lub naciśnij ENTER, aby obliczyć: "};
constexpr CommandText kSelectObject = {"\nSelect objects: ", "\nWybierz obiekty: "};
constexpr CommandText kNoArea = {"\nThe object picked (%s) encloses no area.",
                                 "\nWybrany obiekt (%s) nie ogranicza żadnego pola."};
constexpr CommandText kPerimeter = {"\nArea = %s, Perimeter = %s", "\nPole = %s, Obwód = %s"};
constexpr CommandText kCircumference = {"\nArea = %s, Circumference = %s", "\nPole = %s, Obwód = %s"};

void ShowArea(const Path2d& boundary, const CommandText& around)
{
    // The absolute value makes the printed area independent of the direction in which the boundary
    // runs.
    zcutPrintf(Localised(around), LengthText(std::abs(PathArea(boundary))).c_str(),
               LengthText(PathLength(boundary)).c_str());
}

// The corners given until Enter, a closed boundary of lines.
void ByCorners(const ZcGePoint3d& first)
{
    // The path is marked closed from the outset, so the side from the last corner back to the
    // first counts too: (0,0), (4,0), (4,3) give area 6 and perimeter 4 + 3 + 5 = 12.
    Path2d boundary{{{{first.x, first.y}}}, true};
    ZcGePoint3d last = first;
    while (const auto next = AskPoint(Localised(kNextCorner), &last)) {
        boundary.vertices.push_back({{next->x, next->y}});
        last = *next;
    }
    ShowArea(boundary, kPerimeter);
}

// The boundary of a curve picked, as the plan shows it; the reason on a pick of anything else.
void ByObject()
{
    while (const std::optional<ZcDbObjectId> picked = AskForObject(Localised(kSelectObject))) {
        // Declared inside the loop so that the entity is closed again before the next pick is
        // asked for.
        const ZcDbObjectPointer<ZcDbEntity> entity(*picked, ZcDb::kForRead);
        if (entity.openStatus() != Zcad::eOk)
            return;
        // Lines are set aside first, since a path of two vertices would pass the test below. Two
        // have to be enough there, because an arc has just two ends and still encloses an area
        // with its chord.
        const std::optional<CurvePath> curve = ZcDbLine::cast(entity.object()) ? std::nullopt : PlanPathOf(*entity.object());
        if (curve && curve->path.vertices.size() >= 2) {
            ShowArea(curve->path, ZcDbCircle::cast(entity.object()) ? kCircumference : kPerimeter);
            return;
        }
        zcutPrintf(Localised(kNoArea), EntityTypeName(*entity.object()).c_str());
    }
}

}  // namespace

void AreaCommand()
{
    zcedInitGet(0, Localised(kObject));
    ads_point first;
    // Enter is treated like the keyword, as the default shown in the prompt promises; any other
    // status ends the command without output.
    const int status = zcedGetPoint(nullptr, Localised(kFirstCorner), first);
    if (status == RTNORM)
        ByCorners(ZcGePoint3d(first[X], first[Y], first[Z]));
    else if (status == RTKWORD || status == RTNONE)
        ByObject();
}
