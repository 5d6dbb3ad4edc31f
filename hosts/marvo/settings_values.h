#pragma once

#include <string>

#include "marvo/settings/settings_items.h"

// Sets the item from typed text; empty, or why the text is not a value of the item's type.
std::string ParseSetting(const SettingsItem& item, const std::string& text, DrawingSettings& settings);

// The item of that name, or nullptr.
const SettingsItem* FindSettingsItem(const std::string& name);
