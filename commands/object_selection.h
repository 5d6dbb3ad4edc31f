#pragma once

#include <optional>
#include <vector>

#include "platform/db/object_id.h"

// The entities the user selects at "Select objects"; none when the selection was cancelled or
// found nothing.
std::vector<ZcDbObjectId> AskForObjects();

// The entity the user picks at the prompt; a pick that hits nothing says so and asks again. None
// on Enter or Esc.
std::optional<ZcDbObjectId> AskForObject(const char* prompt);
