/*
 * Turns packed RGB values into host colours, by a linear search of the palette as the host
 * currently displays it. The true colour is built on that search, since it stores the palette
 * match beside its own channels.
 */
#include "marvo/toolkit/colors.h"

#include <cstdlib>

#include "platform/ed/utilities.h"

namespace {

constexpr int kFirstIndex = 1;
constexpr int kLastIndex = 254;
constexpr int kChannelShifts[] = {0, 8, 16};

int Channel(std::uint32_t rgb, int shift)
{
    return static_cast<int>((rgb >> shift) & 0xFF);
}

// The channel differences are summed without weights: 0x0000FF against 0x000AF0 gives 15 for red,
// 10 for green and 0 for blue, so 25.
int Distance(std::uint32_t a, std::uint32_t b)
{
    int sum = 0;
    for (const int shift : kChannelShifts)
        sum += std::abs(Channel(a, shift) - Channel(b, shift));
    return sum;
}

}  // namespace

ZcCmColor NearestColorIndex(std::uint32_t rgb)
{
    int best = kFirstIndex;
    int bestDistance = Distance(rgb, static_cast<std::uint32_t>(zcedGetRGB(kFirstIndex)));
    for (int index = kFirstIndex + 1; index <= kLastIndex; ++index) {
        const int distance = Distance(rgb, static_cast<std::uint32_t>(zcedGetRGB(index)));
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return ZcCmColor::fromIndex(best);
}

ZcCmColor TrueColor(std::uint32_t rgb)
{
    ZcCmColor color;
    color.setRGB(static_cast<std::uint8_t>(Channel(rgb, 0)), static_cast<std::uint8_t>(Channel(rgb, 8)),
                 static_cast<std::uint8_t>(Channel(rgb, 16)), NearestColorIndex(rgb).colorIndex());
    return color;
}
