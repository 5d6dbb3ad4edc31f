#pragma once

#include <string>
#include <vector>

#include "marvo/settings/drawing_settings.h"
#include "platform/db/object_id.h"
#include "platform/ge/point3d.h"

struct M_Linetype;

// What the description block of a marked line says, and where the marking lies.
struct LineLabel {
    const M_Linetype& entry;
    double length;
    std::string destinationText;  // display text of the chosen destination
    std::string layer;
    ZcGePoint3d p1, p2;  // ends of the marked stretch: the block is turned along them
};

// Lets the user draw the description line, inserts the horizontal description block at its
// end with the marking's attributes, and groups `marked` (the marking's own entities), the
// line and the block when the settings ask for it. Nothing is added when the user refuses the
// first point of the description line.
void DescribeLine(const LineLabel& label, const DrawingSettings& settings,
                  std::vector<ZcDbObjectId> marked);
