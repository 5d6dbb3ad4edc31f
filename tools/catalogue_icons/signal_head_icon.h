#pragma once

#include <optional>

#include "platform/db/database.h"
#include "tools/pictures/picture_folder.h"

// The signal head of a template drawing as the icon shows it: black lines on white, upright as
// its drivers see its lenses and their arrows, its extents fitted into the icon with a margin.
// Turns, recolours and thickens the lines of the drawing's model space and returns the frame,
// or nothing when the drawing covers no area.
std::optional<PictureFrame> FitHeadIntoIcon(ZcDbDatabase& head);
