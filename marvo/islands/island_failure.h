#pragma once

#include <string_view>

// Why an island cannot be drawn: the dimension that leaves no room for it.
enum class IslandFailure {
    NoDirection,
    Slant,
    Width,
    Length,
    InletEdge,
    OutletEdge,
};

// The one-line message shown to the user.
std::string_view IslandFailureText(IslandFailure failure);
