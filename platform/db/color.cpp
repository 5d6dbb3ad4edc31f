/*
 * Keeps a colour's method, index and RGB value in step, since equality compares all three.
 */
#include "platform/db/color.h"

int ZcCmColor::colorIndex() const
{
    return index_;
}

bool ZcCmColor::setColorIndex(int index)
{
    // A refused index leaves the colour as it was.
    if (index < 0 || index > 256)
        return false;
    index_ = static_cast<std::int16_t>(index);
    rgb_ = 0;
    method_ = index == 256 ? kByLayer : index == 0 ? kByBlock : kByACI;
    return true;
}

void ZcCmColor::setRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b, int nearestIndex)
{
    method_ = kByColor;
    rgb_ = (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
    // An index outside 1-255, ByLayer and ByBlock included, becomes 7.
    index_ = static_cast<std::int16_t>(nearestIndex >= 1 && nearestIndex <= 255 ? nearestIndex : 7);
}
