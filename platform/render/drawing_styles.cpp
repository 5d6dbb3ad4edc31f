/*
 * Turns the names, colour codes and header variables stored in a drawing into values ready for
 * rendering. The constructor reads the header numbers once; after that each lookup opens its
 * symbol table record on the first request for a name and answers later requests from a map. Names
 * a table lacks are kept too, with default looks, so callers need no failure path. A layer's look
 * points at a linetype look held by the same object and must not outlive it.
 */
#include "platform/render/drawing_styles.h"

#include <cstdlib>

#include "platform/db/database.h"
#include "platform/db/layer_table.h"
#include "platform/db/linetype_table.h"
#include "platform/db/object_pointer.h"
#include "platform/db/text_style_table.h"

namespace {

ZcDbObjectId FindRecord(ZcDbObjectId tableId, const std::string& name)
{
    ZcDbObjectPointer<ZcDbSymbolTable> table(tableId, ZcDb::kForRead);
    ZcDbObjectId id;
    if (!table || table->getAt(name, id) != Zcad::eOk) return {};
    return id;
}

}  // namespace

double HeaderNumber(const ZcDbDatabase& db, const std::string& name, double fallback)
{
    const ZcDbTags& tags = db.headerTags();
    for (size_t i = 0; i + 1 < tags.size(); ++i) {
        // Code 9 names a variable and the tag after it holds the value, so the loop stops one
        // short of the end.
        if (tags[i].code != 9 || tags[i].value != name) continue;
        char* end = nullptr;
        const double value = std::strtod(tags[i + 1].value.c_str(), &end);
        return end != tags[i + 1].value.c_str() ? value : fallback;
    }
    return fallback;
}

DrawingStyles::DrawingStyles(const ZcDbDatabase& db, ZcCmRgb foreground)
    : db_(db),
      foreground_(foreground),
      ltscale_(HeaderNumber(db, "$LTSCALE", 1.0)),
      dimasz_(HeaderNumber(db, "$DIMASZ", 2.5)),
      lwdefault_(static_cast<int>(HeaderNumber(db, "$LWDEFAULT", 25)))
{
    // Written as a negated comparison so that NaN, which compares false, is replaced as well.
    if (!(ltscale_ > 0)) ltscale_ = 1.0;
    if (!(dimasz_ > 0)) dimasz_ = 2.5;
    if (lwdefault_ < 0) lwdefault_ = 25;
}

ZcCmRgb DrawingStyles::rgbOf(const ZcCmColor& color) const
{
    if (color.isByColor()) return {color.red(), color.green(), color.blue()};
    const int index = color.colorIndex();
    if (index == 7 || index <= 0 || index >= 256) return foreground_;
    return PaletteRgb(static_cast<std::uint8_t>(index));
}

const LayerLook& DrawingStyles::layer(const InternedName& name)
{
    // The key is the string's address, so a hit depends on equal names sharing one interned
    // string.
    const auto [it, added] = layers_.try_emplace(&name.str());
    if (!added) return it->second;
    LayerLook& look = it->second;
    // Set before the record is opened, so a layer the table lacks still has a linetype to follow.
    look.linetype = &solid_;
    ZcDbObjectPointer<ZcDbLayerTableRecord> record(
        FindRecord(db_.layerTableId(), name.str()), ZcDb::kForRead);
    if (!record) return look;
    look.id = record->objectId();
    look.frozen = record->isFrozen();
    look.shown = !record->isOff() && !look.frozen;
    look.color = record->color();
    // The pointer stays good while linetypes_ grows, since an unordered_map does not move its
    // elements when it rehashes.
    look.linetype = &linetype(record->linetypeName());
    look.lineWeight = record->lineWeight();
    return look;
}

const LinetypeLook& DrawingStyles::linetype(const InternedName& name)
{
    const auto [it, added] = linetypes_.try_emplace(&name.str());
    if (!added) return it->second;
    ZcDbObjectPointer<ZcDbLinetypeTableRecord> record(
        FindRecord(db_.linetypeTableId(), name.str()), ZcDb::kForRead);
    if (!record) return it->second;
    bool anyDash = false;
    for (const auto& dash : record->dashes()) {
        it->second.dashes.push_back(dash.length);
        anyDash = anyDash || dash.length != 0.0;
    }
    // A pattern made of zero lengths would never advance along a line, so it becomes the empty,
    // solid one.
    if (!anyDash) it->second.dashes.clear();
    return it->second;
}

const TextStyleLook& DrawingStyles::textStyle(const InternedName& name)
{
    const auto [it, added] = textStyles_.try_emplace(&name.str());
    if (!added) return it->second;
    ZcDbObjectPointer<ZcDbTextStyleTableRecord> record(
        FindRecord(db_.textStyleTableId(), name.str()), ZcDb::kForRead);
    if (!record) return it->second;
    it->second.fontName = record->fileName();
    it->second.widthFactor = record->xScale() > 0 ? record->xScale() : 1.0;
    it->second.oblique = record->obliquingAngle();
    return it->second;
}
