#pragma once

#include <string>

// Numbers as the host's commands show them: lengths and coordinates with the drawing's decimal
// places (LUPREC), angles in degrees with those of AUPREC.
std::string LengthText(double value);
std::string AngleText(double radians);
