#pragma once

#include <vector>

#include "platform/db/object_id.h"

// The sign posts the user selects (references of the block "Slupek1"), in selection order;
// none when the selection is cancelled or empty.
std::vector<ZcDbObjectId> SelectPosts();
