#pragma once

#include <string>

#include "marvo/settings/drawing_settings.h"
#include "platform/sys/error.h"

class ZcDbDatabase;

// Writes the whole record into the drawing's settings entry (an xrecord, made when missing).
Error StoreDrawingSettings(ZcDbDatabase& database, const DrawingSettings& settings);
