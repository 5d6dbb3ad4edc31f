#pragma once

#include <string>

#include "marvo/frame/settings_items.h"

class ZcDbDatabase;

// An item's value as the user reads and types it: texts as they are, reals in their shortest
// exact form, the grouping flag as True or False, the integer in decimal.
std::string FormatSetting(const SettingsItem& item, const DrawingSettings& settings);

// Sets the item from typed text; empty, or why the text is not a value of the item's type.
std::string ParseSetting(const SettingsItem& item, const std::string& text, DrawingSettings& settings);

// The item of that name, or nullptr.
const SettingsItem* FindSettingsItem(const std::string& name);

// Writes the whole record into the drawing's settings entry (an xrecord, made when missing).
// Empty, or what failed.
std::string StoreDrawingSettings(ZcDbDatabase& database, const DrawingSettings& settings);
