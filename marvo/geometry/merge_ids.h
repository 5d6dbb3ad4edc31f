#pragma once

#include <algorithm>
#include <vector>

// Appends to `first` each id of `second` that `first` does not hold yet, in the order of
// `second`; an id repeated in `second` is added once. Works for any id type with ==, so the
// geometry library stays free of the drawing database.
template <typename Id>
std::vector<Id> MergeIds(std::vector<Id> first, const std::vector<Id>& second)
{
    for (const Id& id : second) {
        if (std::find(first.begin(), first.end(), id) == first.end())
            first.push_back(id);
    }
    return first;
}
