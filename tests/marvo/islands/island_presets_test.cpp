/*
 * Applies the presets and compares the whole IslandParameters, so a field that changes
 * unexpectedly fails as well as one that is not set.
 */
#include "marvo/islands/island_presets.h"

#include <gtest/gtest.h>

namespace {

TEST(IslandPresets, ParalellSetsItsDimensionsAndLeavesTheOthers)
{
    IslandParameters parameters;
    // R is not among the presets, so this value has to survive.
    parameters.R = 30;
    ApplyIslandPresets(parameters, IslandType::Parallel);
    IslandParameters expected;
    expected.R = 30;
    expected.S = 2.5;
    expected.Sw = 3.5;
    expected.Su = 4.0;
    expected.Rw = 8.0;
    expected.Ru = 10.0;
    expected.Rw1 = 50.0;
    expected.Ru1 = 50.0;
    expected.L1 = 2.5;
    expected.L2 = 4.0;
    EXPECT_EQ(parameters, expected);
}

TEST(IslandPresets, TriangleAfterParalellRestoresAllButTheBendRadii)
{
    IslandParameters parameters;
    ApplyIslandPresets(parameters, IslandType::Parallel);
    ApplyIslandPresets(parameters, IslandType::Triangle);
    IslandParameters expected;
    // Ru1 keeps the 50 that the parallel presets gave it; the rest equals a fresh
    // IslandParameters.
    expected.Ru1 = 50.0;
    EXPECT_EQ(parameters, expected);
}

}  // namespace
