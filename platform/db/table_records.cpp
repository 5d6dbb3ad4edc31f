/*
 * Implements the setters of layer, linetype, text style and application records, plus a helper
 * that adds a layer on demand. Most setters check their argument where a rule applies and then
 * store it through setField; those that change flag bits or resize the dash list call
 * checkWritable() themselves.
 */
#include "platform/db/layer_table.h"

#include <memory>

#include "platform/db/database.h"
#include "platform/db/linetype_table.h"
#include "platform/db/regapp_table.h"
#include "platform/db/text_style_table.h"

ZCRX_DEFINE_MEMBERS(ZcDbLayerTable, ZcDbSymbolTable)
ZCRX_DEFINE_MEMBERS(ZcDbLayerTableRecord, ZcDbSymbolTableRecord)
ZCRX_DEFINE_MEMBERS(ZcDbLinetypeTable, ZcDbSymbolTable)
ZCRX_DEFINE_MEMBERS(ZcDbLinetypeTableRecord, ZcDbSymbolTableRecord)
ZCRX_DEFINE_MEMBERS(ZcDbTextStyleTable, ZcDbSymbolTable)
ZCRX_DEFINE_MEMBERS(ZcDbTextStyleTableRecord, ZcDbSymbolTableRecord)
ZCRX_DEFINE_MEMBERS(ZcDbRegAppTable, ZcDbSymbolTable)
ZCRX_DEFINE_MEMBERS(ZcDbRegAppTableRecord, ZcDbSymbolTableRecord)

Zcad::ErrorStatus ZcDbLayerTableRecord::setColor(const ZcCmColor& color)
{
    // ByLayer and ByBlock refer to a colour held elsewhere, so a layer needs a colour of its own.
    if (color.isByLayer() || color.isByBlock())
        return Zcad::eInvalidInput;
    return setField(color_, color);
}

Zcad::ErrorStatus ZcDbLayerTableRecord::setLinetypeName(const char* name)
{
    // Only a null pointer becomes "Continuous"; an empty string is passed on as it is.
    return setField(linetype_, InternedName(name ? name : "Continuous"));
}

Zcad::ErrorStatus ZcDbLayerTableRecord::setIsOff(bool off)
{
    return setField(off_, off);
}

Zcad::ErrorStatus ZcDbLayerTableRecord::setIsFrozen(bool frozen)
{
    // setFlagBit() makes no check of its own, so this one must come first. Frozen and locked live
    // in the shared flags, while off is a separate field.
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    setFlagBit(kFrozen, frozen);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLayerTableRecord::setIsLocked(bool locked)
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    setFlagBit(kLocked, locked);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLayerTableRecord::setLineWeight(int weight)
{
    return setField(lineWeight_, static_cast<std::int16_t>(weight));
}

// Opens the table for reading and upgrades to writing only when the name is missing. Failures are
// not reported: the layer is then simply absent.
void AddLayerIfMissing(ZcDbDatabase& database, const std::string& name)
{
    ZcDbLayerTable* table = nullptr;
    if (database.getLayerTable(table, ZcDb::kForRead) != Zcad::eOk)
        return;
    if (!table->has(name) && table->upgradeOpen() == Zcad::eOk) {
        auto layer = std::make_unique<ZcDbLayerTableRecord>();
        layer->setName(name);
        // Until add() succeeds the unique_ptr owns the layer and frees it on failure. Afterwards
        // the database owns it, so it is released, and closed because add() leaves it open.
        if (table->add(layer.get()) == Zcad::eOk)
            layer.release()->close();
    }
    table->close();
}

Zcad::ErrorStatus ZcDbLinetypeTableRecord::setComments(const std::string& text)
{
    return setField(comments_, text);
}

Zcad::ErrorStatus ZcDbLinetypeTableRecord::setPatternLength(double length)
{
    // Kept independently of the dashes: changing their number or lengths does not update it.
    return setField(patternLength_, length);
}

Zcad::ErrorStatus ZcDbLinetypeTableRecord::setNumDashes(int count)
{
    if (count < 0)
        return Zcad::eInvalidInput;
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    // Shrinking drops dashes from the end; growing appends default ones and keeps those already
    // there.
    dashes_.resize(static_cast<std::size_t>(count));
    return Zcad::eOk;
}

double ZcDbLinetypeTableRecord::dashLengthAt(int index) const
{
    // An index out of range gives 0.0, which a caller cannot tell from a dash of length zero.
    return index >= 0 && index < numDashes() ? dashes_[index].length : 0.0;
}

Zcad::ErrorStatus ZcDbLinetypeTableRecord::setDashLengthAt(int index, double length)
{
    // The index must be checked before setField, since the argument itself refers into dashes_.
    if (index < 0 || index >= numDashes())
        return Zcad::eInvalidIndex;
    return setField(dashes_[index].length, length);
}

Zcad::ErrorStatus ZcDbLinetypeTableRecord::setDashes(std::vector<Dash> dashes)
{
    return setField(dashes_, std::move(dashes));
}

Zcad::ErrorStatus ZcDbTextStyleTableRecord::setFileName(const std::string& name)
{
    return setField(fileName_, name);
}

Zcad::ErrorStatus ZcDbTextStyleTableRecord::setBigFontFileName(const std::string& name)
{
    return setField(bigFontFileName_, name);
}

Zcad::ErrorStatus ZcDbTextStyleTableRecord::setTextSize(double size)
{
    // Zero is accepted here, unlike for the width factor below, where it would flatten the text to
    // nothing.
    return size < 0 ? Zcad::eInvalidInput : setField(textSize_, size);
}

Zcad::ErrorStatus ZcDbTextStyleTableRecord::setXScale(double factor)
{
    return factor <= 0 ? Zcad::eInvalidInput : setField(xScale_, factor);
}

Zcad::ErrorStatus ZcDbTextStyleTableRecord::setObliquingAngle(double angle)
{
    return setField(oblique_, angle);
}

Zcad::ErrorStatus ZcDbTextStyleTableRecord::setPriorSize(double size)
{
    return setField(priorSize_, size);
}

Zcad::ErrorStatus ZcDbTextStyleTableRecord::setFlagBits(std::int16_t bits)
{
    // Stored in generation_, apart from the flags_ that setFlags() writes.
    return setField(generation_, bits);
}
