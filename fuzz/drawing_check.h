#pragma once

#include <string>
#include <string_view>

// What any input must give: a one-line error, or a drawing that writes, reads back, writes again
// to the same text, and draws. Returns what went wrong instead; empty when nothing did.
std::string DrawingCheckFailure(std::string_view bytes);
