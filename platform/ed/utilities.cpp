/*
 * Finds the angle of a line and packs a palette colour into one number.
 */
#include "platform/ed/utilities.h"

#include <cmath>
#include <numbers>

#include "platform/db/palette.h"

ads_real zcutAngle(const ads_point p1, const ads_point p2)
{
    const double angle = std::atan2(p2[Y] - p1[Y], p2[X] - p1[X]);
    // atan2 is negative below the X axis: straight down, -π/2, becomes 3π/2.
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

long zcedGetRGB(int colorIndex)
{
    if (colorIndex < 0 || colorIndex > 255)
        return 0;
    const ZcCmRgb rgb = PaletteRgb(static_cast<std::uint8_t>(colorIndex));
    return long{rgb.red} | long{rgb.green} << 8 | long{rgb.blue} << 16;
}
