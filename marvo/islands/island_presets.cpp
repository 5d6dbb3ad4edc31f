/*
 * Writes a table of preset values into the parameters, one table per island type. R, L, A, Sd and
 * R1 are in neither table and so survive a change of type.
 */
#include "marvo/islands/island_presets.h"

#include <span>

namespace {

struct Preset {
    double IslandParameters::*field;
    double value;
};

// Triangle leaves the bend radii Ru1 and Rw1 as they are.
constexpr Preset kTrianglePresets[] = {
    {&IslandParameters::S, 4.0},   {&IslandParameters::Sw, 3.75}, {&IslandParameters::Su, 4.5},
    {&IslandParameters::Rw, 12.0}, {&IslandParameters::Ru, 15.0}, {&IslandParameters::L1, 0.0},
    {&IslandParameters::L2, 0.0},
};

// This table sets the bend radii too, so going back to Triangle afterwards keeps Ru1 at 50 instead
// of its default 80.
constexpr Preset kParallelPresets[] = {
    {&IslandParameters::S, 2.5},    {&IslandParameters::Sw, 3.5},   {&IslandParameters::Su, 4.0},
    {&IslandParameters::Rw, 8.0},   {&IslandParameters::Ru, 10.0},  {&IslandParameters::Rw1, 50.0},
    {&IslandParameters::Ru1, 50.0}, {&IslandParameters::L1, 2.5},   {&IslandParameters::L2, 4.0},
};

std::span<const Preset> PresetsOf(IslandType type)
{
    if (type == IslandType::Parallel)
        return kParallelPresets;
    return kTrianglePresets;
}

}  // namespace

void ApplyIslandPresets(IslandParameters& parameters, IslandType type)
{
    for (const Preset& preset : PresetsOf(type))
        parameters.*preset.field = preset.value;
}
