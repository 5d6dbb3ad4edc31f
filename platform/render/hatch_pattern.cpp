/*
 * Turns a hatch's pattern groups into line families, and a family into the separate lines that
 * cross a box. PatternLinesAcross measures the box in the family's own directions, along and
 * across the lines, to find which multiples k of the offset reach it. Each line then starts at a
 * point where its dash pattern begins, so a stroke that starts the pattern afresh on each path
 * keeps the dashes in place.
 */
#include "platform/render/hatch_pattern.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/render/plane_paths.h"

namespace {

double Number(const ZcDbTag& tag) { return std::strtod(tag.value.c_str(), nullptr); }

double Dot(double ax, double ay, double bx, double by) { return ax * bx + ay * by; }

}  // namespace

std::vector<PatternLine> PatternLinesOf(const ZcDbTags& groups)
{
    std::vector<PatternLine> lines;
    for (const ZcDbTag& tag : groups) {
        // Group 53 opens a new family and the groups after it fill that one, so their order
        // matters. Groups before the first 53 are skipped, and the count in 79 is not needed
        // because each 49 adds its own dash.
        if (tag.code == 53) {
            lines.push_back({Number(tag) * std::numbers::pi / 180.0, {}, {}, {}});
            continue;
        }
        if (lines.empty()) continue;
        PatternLine& line = lines.back();
        switch (tag.code) {
        case 43: line.base.x = Number(tag); break;
        case 44: line.base.y = Number(tag); break;
        case 45: line.offset.x = Number(tag); break;
        case 46: line.offset.y = Number(tag); break;
        case 49: line.dashes.push_back(Number(tag)); break;
        default: break;
        }
    }
    return lines;
}

std::optional<std::vector<Path2d>> PatternLinesAcross(const PatternLine& family, const Box2d& box,
                                                      std::size_t most)
{
    const double dx = std::cos(family.angle), dy = std::sin(family.angle);  // along the lines
    const double nx = -dy, ny = dx;                                         // across them
    const double spacing = Dot(family.offset.x, family.offset.y, nx, ny);
    // An offset that runs along the lines gives no distance between them, and the divisions below
    // would fail. A negative spacing is fine: it only reverses the way k counts.
    if (box.empty || !std::isfinite(spacing) || std::abs(spacing) < 1e-12) return std::nullopt;
    const double corners[4][2] = {{box.minX, box.minY}, {box.maxX, box.minY},
                                  {box.maxX, box.maxY}, {box.minX, box.maxY}};
    double acrossMin = INFINITY, acrossMax = -INFINITY, alongMin = INFINITY, alongMax = -INFINITY;
    for (const auto& c : corners) {
        const double rx = c[0] - family.base.x, ry = c[1] - family.base.y;
        acrossMin = std::min(acrossMin, Dot(rx, ry, nx, ny) / spacing);
        acrossMax = std::max(acrossMax, Dot(rx, ry, nx, ny) / spacing);
        alongMin = std::min(alongMin, Dot(rx, ry, dx, dy));
        alongMax = std::max(alongMax, Dot(rx, ry, dx, dy));
    }
    // Only whole k within the box's span count. With angle 0, base (0, 0), offset (0, 2) and a box
    // from y = 3 to 9, the span is 1.5 to 4.5, so k runs from 2 to 4 and the lines lie at y = 4, 6
    // and 8.
    const double first = std::ceil(std::min(acrossMin, acrossMax)), last = std::floor(std::max(acrossMin, acrossMax));
    // There are last - first + 1 lines, so exactly `most` still passes. The negated test also
    // turns away NaN.
    if (!(last - first < static_cast<double>(most))) return std::nullopt;
    double period = 0.0;
    for (const double d : family.dashes) period += std::abs(d);
    const double shift = Dot(family.offset.x, family.offset.y, dx, dy);  // along, per line
    std::vector<Path2d> lines;
    for (double k = first; k <= last; ++k) {
        // The line's own start: the base moved k offsets; dashes count from there.
        const double start = k * shift;
        double from = alongMin, to = alongMax;
        // Steps back to the last pattern start at or before the box: with period 3, start 1 and
        // alongMin 5, the line begins at 4.
        if (period > 0) from = start + std::floor((alongMin - start) / period) * period;
        const ZcGePoint2d origin{family.base.x + k * family.offset.x - start * dx,
                                 family.base.y + k * family.offset.y - start * dy};
        lines.push_back(PolygonPath({{origin.x + from * dx, origin.y + from * dy},
                                     {origin.x + to * dx, origin.y + to * dy}},
                                    false));
    }
    return lines;
}
