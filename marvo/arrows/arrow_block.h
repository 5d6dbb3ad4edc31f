#pragma once

#include <string>

// Makes sure the working drawing defines the arrow block of that name ("P-8A_D" … "P-9B"): on
// first use it is built from its outline, a closed polyline, and a solid fill of it that takes
// the colour of the reference. A block of that name that already exists is used as it is,
// whatever it holds. A name without an outline builds nothing.
void ArrowBlock(const std::string& name);
