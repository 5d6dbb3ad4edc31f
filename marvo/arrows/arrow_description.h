#pragma once

#include <string>
#include <vector>

#include "marvo/arrows/arrow_insertion.h"
#include "marvo/settings/drawing_settings.h"
#include "platform/db/object_id.h"

// Where the arrow lies and how its description is placed and drawn.
struct ArrowDescriptionPlacement {
    double rotation = 0.0;  // the arrow's, which the description block takes too
    std::string layer;
};

// Lets the user draw the description line and inserts the horizontal description block,
// named `blockName`, at its end with the arrow's attributes; appends the ids of what it added.
// The user refusing the first point of the line adds nothing. No block is inserted when
// blockName is empty.
void DescribeArrow(const ArrowChoice& choice, const DrawingSettings& settings,
                   const ArrowDescriptionPlacement& placement, const std::string& blockName,
                   std::vector<ZcDbObjectId>& ids);
