#pragma once

#include "marvo/settings/drawing_settings.h"
#include "platform/db/object_id.h"

// A road axis and the way its chainage runs, while the command runs. The axis carries the
// state between runs.
struct AxisChainage {
    ZcDbObjectId axis;
    DrawingSettings settings;
    bool reversed = false;  // drawn against the direction of chainage
    double startKm = 0.0;   // chainage in metres at the axis' start, or at its end when reversed
};

// Takes reversed and startKm from the axis' extended data of "Marvo". An axis without it is
// given the state at once.
void LoadAxisState(AxisChainage& chainage);

// Replaces the axis' extended data of "Marvo" with the state: "t" (reversed) or "n", startKm.
void WriteAxisState(const AxisChainage& chainage);
