#pragma once

#include <string>
#include <vector>

#include "platform/db/color.h"
#include "platform/sys/error.h"

class ZcDbDatabase;

// A layer as the layer list shows it.
struct LayerRow {
    std::string name;
    ZcCmColor color;
    bool on = true;
    bool frozen = false;

    bool operator==(const LayerRow&) const = default;
};

// The drawing's layers in the order of its layer table.
std::vector<LayerRow> DrawingLayers(const ZcDbDatabase& drawing);
// Turns a layer on or off (a layer that is off keeps its colour; the file writes it negative).
// The error names a layer the drawing does not have.
Error SetLayerOn(ZcDbDatabase& drawing, const std::string& name, bool on);
