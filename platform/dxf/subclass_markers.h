#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// A subclass of a type the database carries without modelling, and the groups it holds.
struct DxfSubclass {
    std::string_view marker;
    std::vector<std::int16_t> codes;  // the last subclass takes every group the others leave
};

// The subclasses an object's groups go under in files after R12, for a carried type read from an
// R12 file, which has no markers; flags is its group 70. Empty for types not listed.
std::vector<DxfSubclass> subclassesOfR12Type(std::string_view type, int flags);
