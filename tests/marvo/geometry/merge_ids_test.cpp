/*
 * Checks that merging leaves the first list as it is and adds from the second only ids not yet in
 * the result.
 */
#include "marvo/geometry/merge_ids.h"

#include <gtest/gtest.h>

namespace {

TEST(MergeIds, AppendsNewIdsOnceInOrder)
{
    struct Case {
        std::vector<int> first, second, merged;
    };
    const Case cases[] = {
        {{1, 2}, {2, 3, 3}, {1, 2, 3}},
        {{}, {4, 4, 5, 4}, {4, 5}},
        {{3, 1}, {}, {3, 1}},
        {{7, 7}, {7, 8}, {7, 7, 8}},  // duplicates already in first stay
    };
    for (const Case& c : cases)
        EXPECT_EQ(MergeIds(c.first, c.second), c.merged);
}

}  // namespace
