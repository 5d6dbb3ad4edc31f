#pragma once

#include <string>

#include "marvo/frame/destination.h"

// The arrow the user chose in the dialog, as its description block will tell it.
struct ArrowChoice {
    std::string code;         // "P-8A"
    std::string blockName;    // "P-8A_K"
    std::string variantText;  // "Long", "Short", or empty for an arrow with one variant
    std::string areaText;     // nominal area of the variant
    Destination destination = Destination::Existing;
    std::string destinationText;  // its display text
};

// Asks the road direction by two points and the insertion point, inserts the arrow turned to
// the road direction on the destination's layer, lets the user draw the description line and
// puts the horizontal description block at its end. Groups what it drew when the drawing's
// settings ask for it. Any point refused inserts nothing.
void InsertArrow(const ArrowChoice& choice);
