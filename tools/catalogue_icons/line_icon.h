#pragma once

#include <string>

#include "platform/db/database.h"
#include "platform/sys/error.h"

struct M_Linetype;

// A sample of the marking as the lines command paints it, in icon pixels: a horizontal stretch
// across the icon, the single line or the pair, each line with its linetype and width. Widths
// and the pair's spacing are magnified alike; the dash patterns are scaled so that every one
// shows a dash and a gap and longer patterns stay longer. The linetypes come from the linetype
// file.
Error DrawLineIcon(ZcDbDatabase& drawing, const M_Linetype& line, const std::string& linetypeFile);
