/*
 * Carries out one insertion of a signal head, from the user's two points to the optional group.
 * The points give a direction, from which the rotations of both the head and its description are
 * derived. The head goes in first, and the description and grouping follow only if it succeeded.
 * Scales and the grouping choice come from the settings read at the start.
 */
#include "marvo/signals/signal_insertion.h"

#include <optional>
#include <vector>

#include "marvo/frame/registry_reader.h"
#include "marvo/geometry/angles.h"
#include "marvo/resources/resource_ids.h"
#include "marvo/settings/drawing_settings.h"
#include "marvo/signals/signal_description.h"
#include "marvo/toolkit/block_attributes.h"
#include "marvo/toolkit/finite_placement.h"
#include "marvo/toolkit/groups.h"
#include "marvo/toolkit/host_commands.h"
#include "marvo/toolkit/point_input.h"
#include "marvo/toolkit/template_drawing.h"
#include "platform/ed/result_codes.h"
#include "platform/sys/resources.h"

namespace {

// The heads' own factor, over the drawing's unit factor and signal scale.
constexpr double kHeadScale = 5.0;

struct HeadPoints {
    ZcGePoint3d insertion;
    ZcGePoint3d direction;
};

std::optional<HeadPoints> AskPoints()
{
    HeadPoints points;
    if (GetPointById(points.insertion, std::nullopt, ResId::kPromptInsertionPoint) != RTNORM)
        return std::nullopt;
    // The insertion point is handed over as the base of the second prompt, so it has to be asked
    // first.
    if (GetPointById(points.direction, points.insertion, ResId::kPromptDirection) != RTNORM)
        return std::nullopt;
    // Points that give no direction in plan are refused here, because the rotations computed from
    // them would mean nothing.
    if (!HasPlanDirection(points.insertion, points.direction)) {
        PrintError(LoadResourceString(ResId::kMsgSignalNoDirection));
        return std::nullopt;
    }
    return points;
}

// The head's reference id; null when it could not be inserted.
ZcDbObjectId InsertHead(const std::string& code, const std::string& installFolder,
                        const ZcGePoint3d& position, double rotation,
                        const DrawingSettings& settings)
{
    if (InsertTemplateDrawing(code, installFolder + "/Wzory/Swiatla/") != Zcad::eOk)
        return {};
    // With a unit factor of 0.001 and a signal scale of 1, the head is scaled by 0.001 * 1 * 5 =
    // 0.005.
    const double scale = settings.unitFactor * settings.signalScale * kHeadScale;
    const BlockReference reference =
        InsertBlockWithAttributes(code, position, ZcGeScale3d(scale, scale, scale), rotation);
    if (!reference)
        return {};
    if (!HasFinitePlacement(*reference.object())) {
        reference->erase();
        PrintError(LoadResourceString(ResId::kMsgSignalCannotBePlaced));
        return {};
    }
    return reference->objectId();
}

}  // namespace

void InsertSignalHead(const std::string& code)
{
    DrawingSettings settings = ReadDrawingSettings();
    if (const std::optional<HeadPoints> points = AskPoints()) {
        const std::string installFolder = ReadInstallPath(kInstallKey, kInstallValue);
        const double direction = LineAngle(points->insertion, points->direction);
        // The head is turned a quarter turn ahead of the direction and the description a quarter
        // turn behind it. For direction 0 they get Pi/2 and -Pi/2, half a turn apart.
        const ZcDbObjectId head =
            InsertHead(code, installFolder, points->insertion, direction + Pi() / 2, settings);
        if (!head.isNull()) {
            // The head leads the list and DescribeSignalHead appends to it. If the user refuses
            // the line, the list holds the head alone.
            std::vector<ZcDbObjectId> ids{head};
            DescribeSignalHead(code, settings, installFolder, direction - Pi() / 2, ids);
            if (settings.groupElements)
                GroupAnonymously(ids);
        }
    }
    // Refused points and a failed head only skip the block above, so the settings are released on
    // those paths too.
    FreeDrawingSettings(settings);
}
