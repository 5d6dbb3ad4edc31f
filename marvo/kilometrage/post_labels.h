#pragma once

#include <vector>

#include "platform/db/object_id.h"

struct AxisChainage;

// Writes the chainage of every post (block reference) among the ids beside it: a text as high
// as the description scale, turned like the post, on its right.
void LabelPosts(const AxisChainage& chainage, const std::vector<ZcDbObjectId>& posts);
