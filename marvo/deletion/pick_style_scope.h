#pragma once

#include <cstdint>

// Sets the host variable "PICKSTYLE" to 0 for as long as it lives, so that picking an element
// of a group selects that element alone; the user's value comes back however the scope ends.
class PickStyleScope {
public:
    PickStyleScope();
    ~PickStyleScope();
    PickStyleScope(const PickStyleScope&) = delete;
    PickStyleScope& operator=(const PickStyleScope&) = delete;

private:
    std::int16_t previous_ = 0;
};
