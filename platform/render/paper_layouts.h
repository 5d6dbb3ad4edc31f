#pragma once

#include <optional>
#include <string>

#include "platform/db/object_id.h"
#include "platform/render/extents_sink.h"
#include "platform/sys/error.h"

class ZcDbDatabase;

// A layout to draw: the model space, or a paper space with its viewports onto the model space.
struct DrawnLayout {
    ZcDbObjectId blockId;
    bool paperSpace = false;
    // The sheet as the layout's limits give it, in paper space units; none when they give no area.
    std::optional<Box2d> limits;
};

// The layout of that name, whatever its case: "Model", or one the drawing's LAYOUT objects name.
// A drawing without them (R12) has its one paper space as "Layout1". The error names the layout
// and the layouts the drawing has.
Expected<DrawnLayout> FindLayout(const ZcDbDatabase& db, const std::string& name);
