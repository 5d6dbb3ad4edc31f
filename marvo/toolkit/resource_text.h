#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The string-table text of the id with its "%s" marks replaced by the values, in order.
std::string FormatResourceString(int id, std::initializer_list<std::string_view> values);
inline std::string FormatResourceString(int id, const std::string& value)
{
    return FormatResourceString(id, {value});
}
