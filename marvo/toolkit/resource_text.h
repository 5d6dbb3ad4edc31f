#pragma once

#include <string>

// The string-table text of the id with its "%s" replaced by the value.
std::string FormatResourceString(int id, const std::string& value);
