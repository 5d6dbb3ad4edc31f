#pragma once

#include <cstdint>

#include "platform/sys/error.h"

class ZcDbDatabase;

// The most entities one picture draws, counting each block's entities once per reference.
inline constexpr std::uint64_t kMaxDrawnEntities = 20'000'000;

// Why the model space cannot be drawn for the way its blocks nest: a block that inserts itself,
// directly or through others, or blocks inserted within blocks so often that the picture would
// draw more than `limit` entities.
Error BlockNestingProblem(const ZcDbDatabase& db, std::uint64_t limit = kMaxDrawnEntities);
