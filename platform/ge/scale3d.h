#pragma once

// Scale factors along X, Y and Z, as a block reference carries them.
class ZcGeScale3d {
public:
    double sx = 1.0, sy = 1.0, sz = 1.0;

    constexpr ZcGeScale3d() = default;
    constexpr explicit ZcGeScale3d(double s) : sx(s), sy(s), sz(s) {}
    constexpr ZcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}

    bool operator==(const ZcGeScale3d& s) const = default;
};
