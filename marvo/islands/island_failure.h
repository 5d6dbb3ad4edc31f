#pragma once

// Why an island cannot be drawn: the dimension that leaves no room for it.
enum class IslandFailure {
    NoDirection,
    Slant,
    Width,
    Length,
    InletEdge,
    OutletEdge,
};

// The string id of the one-line message shown to the user.
int IslandFailureMessageId(IslandFailure failure);
