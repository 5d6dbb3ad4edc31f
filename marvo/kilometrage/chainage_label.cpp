#include "marvo/kilometrage/chainage_label.h"

#include <cmath>
#include <cstdio>

#include "marvo/geometry/angles.h"

namespace {

// Whole centimetres are counted with this allowance, in centimetres: 0.29 m is 28.999… cm in
// binary and must still read 0.29.
constexpr double kCentimetreTolerance = 1e-4;
constexpr double kCentimetresPerMetre = 100.0;
constexpr double kCentimetresPerKilometre = 100000.0;

}  // namespace

std::string ChainageLabel(double chainage)
{
    const double centimetres = std::floor(std::abs(chainage) * kCentimetresPerMetre +
                                          kCentimetreTolerance);
    // Whole numbers below 2^53: the remainders and quotients below are exact.
    const double hundredths = FloatMod(centimetres, kCentimetresPerMetre);
    const double inKilometre = FloatMod(centimetres, kCentimetresPerKilometre);
    const double kilometres = (centimetres - inKilometre) / kCentimetresPerKilometre;
    const double metres = (inKilometre - hundredths) / kCentimetresPerMetre;
    const char* sign = chainage < 0.0 && centimetres > 0.0 ? "-" : "";

    constexpr const char* kFormat = "km %s%.0f+%03.0f.%02.0f";
    const int length = std::snprintf(nullptr, 0, kFormat, sign, kilometres, metres, hundredths);
    std::string label(static_cast<std::size_t>(length), '\0');
    std::snprintf(label.data(), label.size() + 1, kFormat, sign, kilometres, metres, hundredths);
    return label;
}
