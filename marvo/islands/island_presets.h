#pragma once

#include "marvo/islands/island_parameters.h"

// The island types in the order of the dialog's type list.
enum class IslandType { Triangle, Parallel };

// Overwrites the dimensions the type presets; the others keep their values.
void ApplyIslandPresets(IslandParameters& parameters, IslandType type);
