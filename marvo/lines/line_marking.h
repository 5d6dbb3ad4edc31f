#pragma once

#include <string>

#include "marvo/frame/destination.h"

struct M_Linetype;

// Marks a stretch of a curve the user picks as the line type, with the command line: pick the
// curve, its first and second point, draw, and describe. The dialog is hidden meanwhile.
// destinationText is the display text of the destination.
void MarkLine(const M_Linetype& entry, Destination destination, const std::string& destinationText);
