#pragma once

#include <vector>

#include "platform/db/object_id.h"

// The entities the user selects at "Select objects" (or at the prompt given); none when the
// selection was cancelled or found nothing.
std::vector<ZcDbObjectId> AskForObjects(const char* prompt = nullptr);
