#pragma once

#include <span>
#include <string>
#include <variant>

#include "marvo/settings/drawing_settings.h"

struct resbuf;

// One position of the stored record: its field, how it is stored, and the string id of its
// default where the default is a text of the running build (0: the field's own default).
struct SettingsItem {
    enum class Kind { kText, kReal, kFlag, kShort };
    using Field = std::variant<std::string DrawingSettings::*, double DrawingSettings::*,
                               bool DrawingSettings::*, int DrawingSettings::*>;

    const char* name;
    Kind kind;
    Field field;
    int defaultStringId = 0;
    bool namesLayerOrBlock = false;  // a text the drawing uses as a layer or block name
};

// The items in stored order.
std::span<const SettingsItem> SettingsItems();

// Extended-data group code an item is stored with: 1000 text, 1040 real, 1070 integer.
short StoredGroupCode(SettingsItem::Kind kind);

// Stores an item's value into its field; false (field unchanged) when the value is not of the
// item's stored type.
bool ReadSettingsItem(const SettingsItem& item, const resbuf& value, DrawingSettings& settings);

// An item's value as the user reads and types it, and as the record stores a text or the
// grouping flag: texts as they are, reals in their shortest exact form, the flag as True or
// False, the integer in decimal.
std::string FormatSetting(const SettingsItem& item, const DrawingSettings& settings);
