#pragma once

#include <optional>
#include <vector>

#include "platform/db/object_id.h"

// The entities the user selects at "Select objects" (or at the prompt given); none when the
// selection was cancelled or found nothing.
std::vector<ZcDbObjectId> AskForObjects(const char* prompt = nullptr);

// The entity the user picks at the prompt; a pick that hits nothing says so and asks again. None
// on Enter or Esc.
std::optional<ZcDbObjectId> AskForObject(const char* prompt);
