/*
 * Loads the drawing's settings by laying its stored record over the build's defaults.
 * SettingsItems drives defaults, reading and release alike, so its order must match the stored
 * order.
 */
#include "marvo/settings/drawing_settings.h"

#include "marvo/settings/named_dictionary.h"
#include "marvo/settings/settings_items.h"
#include "marvo/settings/xdata.h"
#include "platform/sys/resources.h"

namespace {

// Items are taken by position after the application name; an item of another type than its
// position stores keeps that field's default.
void ReadItems(const resbuf* chain, DrawingSettings& settings)
{
    // A leading 1001 item holds the application name and is skipped; a null chain leaves every
    // default.
    const resbuf* value = chain != nullptr && chain->restype == 1001 ? chain->rbnext : chain;
    for (const SettingsItem& item : SettingsItems()) {
        if (value == nullptr)
            return;
        ReadSettingsItem(item, *value, settings);
        // Advances even when the item was not usable, so later fields keep their positions.
        value = value->rbnext;
    }
}

}  // namespace

DrawingSettings DefaultDrawingSettings()
{
    DrawingSettings settings;
    for (const SettingsItem& item : SettingsItems()) {
        // Only text fields may carry a string id: std::get throws for another field type.
        if (item.defaultStringId != 0)
            settings.*std::get<std::string DrawingSettings::*>(item.field) =
                LoadResourceString(item.defaultStringId);
    }
    return settings;
}

DrawingSettings ReadDrawingSettings()
{
    DrawingSettings settings = DefaultDrawingSettings();
    const ZcDbObjectPointer<ZcDbDictionary> dictionary = GetNamedDictionary(kSettingsDictionary);
    if (!dictionary)
        return settings;
    const ZcDbObjectPointer<ZcDbObject> entry = GetDictionaryEntry(*dictionary.object(),
                                                                   kSettingsEntry);
    if (!entry)
        return settings;
    // Must outlive ReadItems, which walks its raw pointer.
    const ResbufChain chain = ReadXData(*entry.object(), kSettingsApplication);
    ReadItems(chain.get(), settings);
    return settings;
}

void FreeDrawingSettings(DrawingSettings& settings)
{
    for (const SettingsItem& item : SettingsItems()) {
        // Swapping with an empty temporary gives up the buffer, which clear() may keep.
        if (const auto* text = std::get_if<std::string DrawingSettings::*>(&item.field))
            std::string().swap(settings.**text);
    }
}
