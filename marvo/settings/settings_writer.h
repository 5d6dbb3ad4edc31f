#pragma once

#include <string>

#include "marvo/settings/drawing_settings.h"

class ZcDbDatabase;

// Writes the whole record into the drawing's settings entry (an xrecord, made when missing).
// Empty, or what failed.
std::string StoreDrawingSettings(ZcDbDatabase& database, const DrawingSettings& settings);
