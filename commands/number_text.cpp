#include "commands/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/ed/sysvar_table.h"

namespace {

int Decimals(const char* variable, short fallback) { return std::clamp<int>(HostVariableShort(variable, fallback), 0, 8); }

std::string Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    // A value that rounds to none shows no sign.
    const std::string shown = text;
    return shown[0] == '-' && shown.find_first_not_of("-0.") == std::string::npos ? shown.substr(1) : shown;
}

}  // namespace

std::string LengthText(double value) { return Fixed(value, Decimals("LUPREC", 4)); }

std::string AngleText(double radians)
{
    // Rounded first, so that an angle just short of a full turn shows as 0.
    const int decimals = Decimals("AUPREC", 0);
    const double unit = std::pow(10.0, decimals);
    double degrees = std::fmod(std::round(radians * 180 / std::numbers::pi * unit) / unit, 360.0);
    if (degrees < 0)
        degrees += 360;
    return Fixed(degrees, decimals);
}
