/*
 * Lets the user draw a line for an arrow's description and sets the description block at its end,
 * with the attributes filled from the arrow chosen. DescribeArrow handles the picking and the
 * line, InsertDescriptionBlock the block. The ids of what was made are added to the caller's list,
 * the line before the block.
 */
#include "marvo/arrows/arrow_description.h"

#include <array>

#include "marvo/toolkit/attribute_tags.h"
#include "marvo/toolkit/block_attributes.h"
#include "marvo/toolkit/entity_properties.h"
#include "marvo/toolkit/pick_input.h"
#include "platform/db/attribute.h"
#include "platform/db/polyline.h"

namespace {

// In the order the tags are tried: the first tag an attribute matches gives its value.
std::array<TaggedText, 5> AttributeValues(const ArrowChoice& choice, const DrawingSettings& settings)
{
    return {{
        {settings.tagLineSymbol, choice.code},
        {settings.tagLineArea, choice.areaText},
        {settings.tagLineLength, choice.variantText},
        {settings.tagSignDestination, DestinationAbbreviation(choice.destinationText)},
        {settings.tagLineAreaPerMetre, ""},
    }};
}

void InsertDescriptionBlock(const ArrowChoice& choice, const DrawingSettings& settings,
                            const ArrowDescriptionPlacement& placement,
                            const std::string& blockName, const ZcGePoint3d& position,
                            std::vector<ZcDbObjectId>& ids)
{
    // Unlike line labels, the unit factor does not apply to an arrow's description.
    const double scale = settings.descriptionScale * 1.0;
    const BlockReference reference = InsertBlockWithAttributes(
        blockName, position, ZcGeScale3d(scale, scale, scale), placement.rotation);
    // When the insertion fails nothing is added to ids, and a line already drawn stays.
    if (!reference)
        return;
    reference->setLayer(placement.layer.c_str());
    ids.push_back(reference->objectId());
    FillAttributesByTag(*reference.object(), AttributeValues(choice, settings));
}

}  // namespace

void DescribeArrow(const ArrowChoice& choice, const DrawingSettings& settings,
                   const ArrowDescriptionPlacement& placement, const std::string& blockName,
                   std::vector<ZcDbObjectId>& ids)
{
    const PickedPath<ZcDbPolyline> line = PickPolyline();
    // Three outcomes: neither a line nor a point ends here; a first point alone gives a
    // description without a line; a finished polyline gives both.
    if (line.id.isNull() && !line.firstPointOnly)
        return;
    if (!line.id.isNull()) {
        SetEntityLayer(line.id, placement.layer);
        ids.push_back(line.id);
    }
    // An empty block name means the line stands alone.
    if (!blockName.empty())
        InsertDescriptionBlock(choice, settings, placement, blockName, PickedPathEnd(line), ids);
}
