/*
 * Ties the stored settings record to the fields of DrawingSettings through one constant table, so
 * that reading, formatting and writing share a single description of each item. A row's kind
 * decides both the group code it is stored with and which pointer-to-member type is taken from its
 * field. Reading checks the group code before it touches the value, so a mismatched buffer leaves
 * the settings as they were.
 */
#include "marvo/settings/settings_items.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <strings.h>

#include "marvo/resources/resource_ids.h"
#include "platform/db/resbuf.h"
#include "platform/db/tag.h"

namespace {

using Kind = SettingsItem::Kind;
using S = DrawingSettings;

// Row order is the stored order: the writer emits one value per row without its name, so moving,
// inserting or removing a row changes what the later positions of existing records mean. The kind
// must agree with the type of the field, because std::get throws on a mismatch. Rows that stop
// after the field get string id 0 and do not count as layer or block names.
const std::array kItems = std::to_array<SettingsItem>({
    {"layerExisting", Kind::kText, &S::layerExisting, 0, true},
    {"layerDesigned", Kind::kText, &S::layerDesigned, 0, true},
    {"layerDeleted", Kind::kText, &S::layerDeleted, 0, true},
    {"layerTemporary", Kind::kText, &S::layerTemporary, 0, true},
    {"signalScale", Kind::kReal, &S::signalScale},
    {"spareText", Kind::kText, &S::spareText},
    {"descriptionScale", Kind::kReal, &S::descriptionScale},
    {"groupElements", Kind::kFlag, &S::groupElements},
    {"unitFactor", Kind::kReal, &S::unitFactor},
    {"boardScale", Kind::kReal, &S::boardScale},
    {"spareInteger", Kind::kShort, &S::spareInteger},
    {"descVertical", Kind::kText, &S::descVertical, ResId::kBlockDescriptionVertical, true},
    {"descHorizontal", Kind::kText, &S::descHorizontal, ResId::kBlockDescriptionHorizontal, true},
    {"descSignal", Kind::kText, &S::descSignal, ResId::kBlockDescriptionLight, true},
    {"tagSignSymbol", Kind::kText, &S::tagSignSymbol, ResId::kTagSymbol},
    {"tagSignDestination", Kind::kText, &S::tagSignDestination, ResId::kTagDestination},
    {"tagSignSize", Kind::kText, &S::tagSignSize, ResId::kTagSize},
    {"tagSignIrradiation", Kind::kText, &S::tagSignIrradiation, ResId::kTagIrradiation},
    {"tagSignAdditional", Kind::kText, &S::tagSignAdditional, ResId::kTagAdditional},
    {"tagLineSymbol", Kind::kText, &S::tagLineSymbol, ResId::kTagSymbol},
    {"tagLineLength", Kind::kText, &S::tagLineLength, ResId::kTagLength},
    {"tagLineArea", Kind::kText, &S::tagLineArea, ResId::kTagArea},
    {"tagLineDestination", Kind::kText, &S::tagLineDestination, ResId::kTagDestination},
    {"tagLineAreaPerMetre", Kind::kText, &S::tagLineAreaPerMetre, ResId::kTagAreaPerMetre},
    {"tagSignalName", Kind::kText, &S::tagSignalName, ResId::kTagSignal},
    {"tagSignalDestination", Kind::kText, &S::tagSignalDestination, ResId::kTagDestination},
    {"tagSignalGroup", Kind::kText, &S::tagSignalGroup, ResId::kTagSignalGroup},
    {"tagSignalAttendedGroup", Kind::kText, &S::tagSignalAttendedGroup, ResId::kTagAttendedGroup},
    {"tagSignalLightType", Kind::kText, &S::tagSignalLightType, ResId::kTagLightType},
    {"tagSignalLensDiameter", Kind::kText, &S::tagSignalLensDiameter, ResId::kTagLensDiameter},
    {"tagSignalLightSource", Kind::kText, &S::tagSignalLightSource, ResId::kTagLightSource},
});

const char* Text(const resbuf& value)
{
    // A null string reads as empty, since neither the assignment to std::string nor strcasecmp
    // accepts a null pointer.
    return value.resval.rstring ? value.resval.rstring : "";
}

}  // namespace

std::span<const SettingsItem> SettingsItems()
{
    return kItems;
}

short StoredGroupCode(Kind kind)
{
    switch (kind) {
    case Kind::kReal:
        return 1040;
    case Kind::kShort:
        return 1070;
    // A flag is stored as the text True or False, so it shares group code 1000 with the texts.
    case Kind::kText:
    case Kind::kFlag:
        break;
    }
    return 1000;
}

bool ReadSettingsItem(const SettingsItem& item, const resbuf& value, DrawingSettings& settings)
{
    // resval is a union and restype tells which member is valid, so this test must come before any
    // of them is read.
    if (value.restype != StoredGroupCode(item.kind))
        return false;
    // A scale that is no finite number would put such numbers into the drawing, which then
    // cannot be saved: it counts as an item of the wrong type.
    if (item.kind == Kind::kReal && !std::isfinite(value.resval.rreal))
        return false;
    switch (item.kind) {
    case Kind::kText:
        settings.*std::get<std::string S::*>(item.field) = Text(value);
        break;
    case Kind::kReal:
        settings.*std::get<double S::*>(item.field) = value.resval.rreal;
        break;
    case Kind::kFlag:
        // Only "False", in any letter case, turns the flag off: "FALSE" gives false, while "0" and
        // an empty text give true.
        settings.*std::get<bool S::*>(item.field) = strcasecmp(Text(value), "False") != 0;
        break;
    case Kind::kShort:
        // Keeps the low 16 bits as a signed number, so the bits 0xFFFF read as -1.
        settings.*std::get<int S::*>(item.field) = static_cast<std::int16_t>(value.resval.rint);
        break;
    }
    return true;
}

std::string FormatSetting(const SettingsItem& item, const DrawingSettings& settings)
{
    switch (item.kind) {
    case Kind::kText:
        return settings.*std::get<std::string S::*>(item.field);
    case Kind::kReal:
        return formatDouble(settings.*std::get<double S::*>(item.field));
    case Kind::kFlag:
        return settings.*std::get<bool S::*>(item.field) ? "True" : "False";
    case Kind::kShort:
        return std::to_string(settings.*std::get<int S::*>(item.field));
    }
    // Reached only when kind holds a value outside the enumeration.
    return {};
}
