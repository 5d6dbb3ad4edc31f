#pragma once

#include <string>

#include "platform/db/color.h"
#include "platform/db/object_id.h"

// The narrowest table whose rounded border closes: its corner radius on either side. Narrower,
// the corners of every outline would cross.
inline constexpr int kNarrowestInfoTable = 60;

// A new anonymous block holding the text, centred above the origin in lines as wide as the
// board, on a rounded board boardWidth wide whose outer edge lies 50 above and below the text.
// The rim and face take the table colour, the border band and the text the text colour. The
// block is closed; a null id when it cannot be created. boardWidth is at least
// kNarrowestInfoTable.
ZcDbObjectId BuildInfoTableBlock(const std::string& text, int textSize, int boardWidth,
                                 const ZcCmColor& tableColour, const ZcCmColor& textColour);
