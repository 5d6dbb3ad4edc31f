#pragma once

#include "platform/db/object_id.h"

// The text style of that name in the working drawing; created with the font "Sevrata.ttf" and
// the fixed height 1.0 when missing. An existing style is left as it is. A null id when the
// style can be neither found nor added.
ZcDbObjectId EnsureTextStyle(const char* name);
