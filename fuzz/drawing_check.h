#pragma once

#include <string_view>

#include "platform/sys/error.h"

// What any input must give: a one-line error, or a drawing (with one-line warnings) that writes,
// reads back without a warning, writes again to the same text, and draws. Returns what went
// wrong instead.
Error DrawingCheckFailure(std::string_view bytes);
