#pragma once

#include <string>

// The label of a chainage given in metres: "km 1+234.56", the metres with three digits and the
// centimetres truncated, not rounded. A negative chainage has its sign in front: "km -0+030.00".
std::string ChainageLabel(double chainage);
