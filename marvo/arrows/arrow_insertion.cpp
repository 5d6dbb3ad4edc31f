/*
 * Draws one arrow from a finished choice. The settings and the layer are read first, then the
 * points are asked for, and the block definitions and the drawing are touched only once all the
 * points are in hand. The ids of the arrow and of what its description adds gather in one list,
 * which is grouped at the end if the settings want it. The settings are freed also when a point is
 * refused.
 */
#include "marvo/arrows/arrow_insertion.h"

#include <optional>
#include <vector>

#include "marvo/arrows/arrow_block.h"
#include "marvo/arrows/arrow_description.h"
#include "marvo/geometry/angles.h"
#include "marvo/resources/resource_ids.h"
#include "marvo/toolkit/block_attributes.h"
#include "marvo/toolkit/description_blocks.h"
#include "marvo/toolkit/groups.h"
#include "marvo/toolkit/host_commands.h"
#include "marvo/toolkit/point_input.h"
#include "platform/ed/result_codes.h"
#include "platform/sys/resources.h"

namespace {

struct ArrowPoints {
    ZcGePoint3d axisFrom, axisTo;  // parallel to the road axis, in the direction of travel
    ZcGePoint3d insertion;
};

std::optional<ArrowPoints> AskPoints()
{
    ArrowPoints points;
    if (GetPointById(points.axisFrom, std::nullopt, ResId::kPromptFirstAxisPoint) != RTNORM)
        return std::nullopt;
    if (GetPointById(points.axisTo, points.axisFrom, ResId::kPromptSecondAxisPoint) != RTNORM)
        return std::nullopt;
    // LineAngle needs a direction in plan, so points that give none end the input here, before the
    // user is asked for an insertion point.
    if (!HasPlanDirection(points.axisFrom, points.axisTo)) {
        PrintError(LoadResourceString(ResId::kMsgArrowNoDirection));
        return std::nullopt;
    }
    if (GetPointById(points.insertion, std::nullopt, ResId::kPromptInsertionPoint) != RTNORM)
        return std::nullopt;
    return points;
}

// The arrow's reference id; null when it could not be inserted.
ZcDbObjectId InsertArrowBlock(const std::string& blockName, const ArrowPoints& points,
                              const ArrowDescriptionPlacement& placement)
{
    const BlockReference reference = InsertBlockWithAttributes(
        blockName, points.insertion, ZcGeScale3d(1.0, 1.0, 1.0), placement.rotation);
    if (!reference)
        return {};
    reference->setLayer(placement.layer.c_str());
    return reference->objectId();
}

}  // namespace

void InsertArrow(const ArrowChoice& choice)
{
    DrawingSettings settings = ReadDrawingSettings();
    const std::string layer = DestinationLayer(settings, choice.destination);
    if (const std::optional<ArrowPoints> points = AskPoints()) {
        // InsertArrowBlock refers to the arrow by name alone, so this call goes first and its
        // result is not kept.
        ArrowBlock(choice.blockName);
        const BlockDefinition description = DescriptionBlockH();
        // An empty name makes DescribeArrow leave out the block, so a missing definition does not
        // stop the arrow itself.
        const std::string descriptionName = description ? description->getName() : std::string();
        const ArrowDescriptionPlacement placement{LineAngle(points->axisFrom, points->axisTo), layer};
        std::vector<ZcDbObjectId> ids;
        // A null id skips the description too, and ids then reaches the grouping step empty.
        if (const ZcDbObjectId arrow = InsertArrowBlock(choice.blockName, *points, placement);
            !arrow.isNull()) {
            ids.push_back(arrow);
            DescribeArrow(choice, settings, placement, descriptionName, ids);
        }
        if (settings.groupElements)
            GroupAnonymously(ids);
    }
    FreeDrawingSettings(settings);
}
