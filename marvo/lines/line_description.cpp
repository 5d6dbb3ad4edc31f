/*
 * Adds the description to a marked line: a line drawn by the user and, at its end, a block whose
 * attributes carry the symbol, length, paint area and destination. DescribeLine collects the ids
 * of what it adds after those of the marking, so that everything can be put into one group at the
 * end.
 */
#include "marvo/lines/line_description.h"

#include <array>
#include <cstdio>
#include <utility>

#include "marvo/frame/destination.h"
#include "marvo/geometry/angles.h"
#include "marvo/lines/line_catalogue.h"
#include "marvo/toolkit/attribute_tags.h"
#include "marvo/toolkit/block_attributes.h"
#include "marvo/toolkit/description_blocks.h"
#include "marvo/toolkit/entity_properties.h"
#include "marvo/toolkit/groups.h"
#include "marvo/toolkit/pick_input.h"
#include "platform/db/attribute.h"
#include "platform/db/polyline.h"

namespace {

// Two decimals are always written, so 12.5 becomes "12.50".
std::string TwoDecimals(double value)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.2f", value);
    return text.data();
}

// In the order the tags are tried: the first tag an attribute matches gives its value.
std::array<TaggedText, 5> AttributeValues(const LineLabel& label, const DrawingSettings& settings)
{
    // The area is the paint per metre times the length: 12.5 m of "P-4" at 0.24 gives "3.00".
    return {{
        {settings.tagLineSymbol, label.entry.symbol},
        {settings.tagLineLength, TwoDecimals(label.length)},
        {settings.tagLineArea, TwoDecimals(label.entry.areaPerMetre * label.length)},
        {settings.tagLineAreaPerMetre, TwoDecimals(label.entry.areaPerMetre)},
        {settings.tagSignDestination, DestinationAbbreviation(label.destinationText)},
    }};
}

// The block reference's id; null when the drawing has no description block.
ZcDbObjectId InsertDescription(const LineLabel& label, const DrawingSettings& settings,
                               const ZcGePoint3d& position)
{
    const BlockDefinition block = DescriptionBlockH();
    if (!block)
        return {};
    const std::string name = block->getName();
    // The same factor goes to all three axes, so the block keeps its proportions; a description
    // scale of 2 with a unit factor of 0.001 gives 2.
    const double scale = settings.descriptionScale * settings.unitFactor * 1000;
    const BlockReference reference = InsertBlockWithAttributes(
        name, position, ZcGeScale3d(scale, scale, scale), LineAngle(label.p1, label.p2));
    if (!reference)
        return {};
    reference->setLayer(label.layer.c_str());
    FillAttributesByTag(*reference.object(), AttributeValues(label, settings));
    return reference->objectId();
}

}  // namespace

// The id list is taken by value, so it can grow here without touching the caller's.
void DescribeLine(const LineLabel& label, const DrawingSettings& settings,
                  std::vector<ZcDbObjectId> marked)
{
    const PickedPath<ZcDbPolyline> line = PickPolyline();
    // A first point without a line still counts: the block is then inserted with no line leading
    // to it. With neither, the function ends before grouping, and the marking stays as it was
    // drawn.
    if (line.id.isNull() && !line.firstPointOnly)
        return;
    if (!line.id.isNull()) {
        marked.push_back(line.id);
        SetEntityLayer(line.id, label.layer);
    }
    // A null id means that no block was inserted; the line and the marking are still grouped
    // without it.
    if (const ZcDbObjectId reference = InsertDescription(label, settings, PickedPathEnd(line));
        !reference.isNull())
        marked.push_back(reference);
    if (settings.groupElements)
        GroupAnonymously(marked);
}
