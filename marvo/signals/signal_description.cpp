/*
 * Adds the description of a signal head: a line drawn by the user and a block at its end that
 * carries the head's code. The template is loaded before the user is asked for anything, so nobody
 * draws a line for a block that cannot be had. Ids of the objects that remain go to the caller's
 * list, which the caller can then group.
 */
#include "marvo/signals/signal_description.h"

#include "marvo/resources/resource_ids.h"
#include "marvo/toolkit/attribute_tags.h"
#include "marvo/toolkit/block_attributes.h"
#include "marvo/toolkit/finite_placement.h"
#include "marvo/toolkit/host_commands.h"
#include "marvo/toolkit/pick_input.h"
#include "marvo/toolkit/template_drawing.h"
#include "platform/db/polyline.h"
#include "platform/sys/resources.h"

namespace {

// Cancels the neutral unit factor (0.001): with it, the description scale applies alone.
constexpr double kInverseNeutralUnitFactor = 1000.0;

void InsertDescriptionBlock(const std::string& code, const DrawingSettings& settings,
                            const ZcGePoint3d& position, double rotation,
                            std::vector<ZcDbObjectId>& ids)
{
    // With a unit factor of 0.001 and a description scale of 2, this gives 0.001 * 1000 * 2 = 2.
    const double scale =
        settings.unitFactor * kInverseNeutralUnitFactor * settings.descriptionScale;
    const BlockReference reference = InsertBlockWithAttributes(
        settings.descSignal, position, ZcGeScale3d(scale, scale, scale), rotation);
    if (!reference)
        return;
    if (!HasFinitePlacement(*reference.object())) {
        // Erased before its id is recorded, so the list never names an erased block.
        reference->erase();
        PrintError(LoadResourceString(ResId::kMsgSignalDescriptionCannotBePlaced));
        return;
    }
    ids.push_back(reference->objectId());
    const TaggedText name[] = {{settings.tagSignalName, code}};
    FillAttributesByTag(*reference.object(), name);
}

}  // namespace

void DescribeSignalHead(const std::string& code, const DrawingSettings& settings,
                        const std::string& installFolder, double rotation,
                        std::vector<ZcDbObjectId>& ids)
{
    if (InsertTemplateDrawing(settings.descSignal, installFolder + "/Templates/") != Zcad::eOk)
        return;
    const PickedPath<ZcDbPolyline> line = PickPolyline();
    // A first point without a finished line is enough to go on: the block is still inserted, and
    // only the line's id is left out.
    if (line.id.isNull() && !line.firstPointOnly)
        return;
    if (!line.id.isNull())
        ids.push_back(line.id);
    InsertDescriptionBlock(code, settings, PickedPathEnd(line), rotation, ids);
}
