#pragma once

#include <cstdint>

// An entity or layer colour: by layer, by block, a palette index (1-255) or a true RGB colour.
class ZcCmColor {
public:
    enum ColorMethod : std::uint8_t { kByLayer, kByBlock, kByACI, kByColor };

    ZcCmColor() = default;
    static ZcCmColor fromIndex(int index)
    {
        ZcCmColor c;
        c.setColorIndex(index);
        return c;
    }

    ColorMethod colorMethod() const { return method_; }
    bool isByLayer() const { return method_ == kByLayer; }
    bool isByBlock() const { return method_ == kByBlock; }
    bool isByACI() const { return method_ == kByACI; }
    bool isByColor() const { return method_ == kByColor; }

    // 0 ByBlock, 256 ByLayer, 1-255 palette; an RGB colour reports its nearest stored index.
    int colorIndex() const;
    // Any value outside 0..256 is refused (false).
    bool setColorIndex(int index);
    void setByLayer() { *this = ZcCmColor(); }
    void setByBlock() { setColorIndex(0); }

    std::uint8_t red() const { return static_cast<std::uint8_t>(rgb_ >> 16); }
    std::uint8_t green() const { return static_cast<std::uint8_t>(rgb_ >> 8); }
    std::uint8_t blue() const { return static_cast<std::uint8_t>(rgb_); }
    // A true colour; the palette index is kept for readers that only know indices.
    void setRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b, int nearestIndex = 7);
    // 0x00RRGGBB as DXF group 420 stores it.
    std::uint32_t rgb() const { return rgb_; }

    bool operator==(const ZcCmColor&) const = default;

private:
    std::uint32_t rgb_ = 0;
    std::int16_t index_ = 256;
    ColorMethod method_ = kByLayer;
};
