/*
 * Turns a slant text into an angle: "1:10" gives atan(0.1), about 0.0997 radians.
 */
#include "marvo/islands/island_slant.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The copy adds the terminating null that atof needs and a string_view lacks.
double ReadNumber(std::string_view text) { return std::atof(std::string(text).c_str()); }

}  // namespace

std::optional<double> ReadIslandSlant(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;
    const double a = ReadNumber(text.substr(0, colon));
    const double b = ReadNumber(text.substr(colon + 1));
    return std::atan(a / b);
}
