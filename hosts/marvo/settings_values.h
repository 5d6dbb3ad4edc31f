#pragma once

#include <string>

#include "marvo/settings/settings_items.h"
#include "platform/sys/error.h"

// Sets the item from typed text, or says why the text is not a value of the item's type.
Error ParseSetting(const SettingsItem& item, const std::string& text, DrawingSettings& settings);

// The item of that name, or nullptr.
const SettingsItem* FindSettingsItem(const std::string& name);
