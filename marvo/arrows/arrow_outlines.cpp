/*
 * Keeps the arrow shapes as constant vertex tables and hands them out by block name. A name is
 * sought first among the drawn outlines, then among the mirrored ones, which point to a drawn
 * original whose vertices are copied with y negated. The name list is built from the same two
 * tables, so a row added to either appears in the lookup and in the list alike. The tables never
 * change at run time, and each caller gets its own copy of the vertices.
 */
#include "marvo/arrows/arrow_outlines.h"

#include <algorithm>
#include <array>

namespace {

// The drawn outlines. Collinear vertices are kept: they are part of a block's content.
constexpr ZcGePoint2d kP8A_D[] = {{0, -0.075}, {5.45, -0.075}, {5.45, -0.375}, {7.5, 0},
                                  {5.45, 0.375}, {5.45, 0.075}, {0, 0.075}};
constexpr ZcGePoint2d kP8A_K[] = {{0, 0}, {0, -0.075}, {2.95, -0.075}, {2.95, -0.375},
                                  {5, 0}, {2.95, 0.375}, {2.95, 0.075}, {0, 0.075}};
// The shaft runs right of the axis, between y -0.525 and -0.375, and the tip reaches 0.525 on the
// left, so the shape takes equal room on both sides of the insertion point.
constexpr ZcGePoint2d kP8B_D[] = {{0, -0.375}, {4.6, -0.375}, {5.2, 0.225}, {4, 0.225}, {5.7, 0.525},
                                  {7.5, 0.225}, {6.2, 0.225}, {5.45, -0.525}, {0, -0.525}};
constexpr ZcGePoint2d kP8B_K[] = {{0, -0.525}, {3.45, -0.525}, {4.2, 0.225}, {5, 0.225}, {3.7, 0.525},
                                  {2.5, 0.225}, {3.2, 0.225}, {2.6, -0.375}, {0, -0.375}};
// The shaft leaves along negative y, turns at x 5 and comes back, so the tip at (0.6, 0.675)
// points towards the tail.
constexpr ZcGePoint2d kP8C[] = {{0, -0.75}, {3.25, -0.75}, {4.25, -0.75}, {5, 0}, {4.25, 0.75},
                                {2.65, 0.75}, {2.65, 1.05}, {0.6, 0.675}, {2.65, 0.3}, {2.65, 0.6},
                                {3.4, 0.6}, {4, 0}, {3.4, -0.6}, {0, -0.6}};
constexpr ZcGePoint2d kP8E_D[] = {{0, -0.375}, {1, -0.375}, {5.45, -0.375}, {5.45, -0.675},
                                  {7.5, -0.3}, {5.45, 0.075}, {5.45, -0.225}, {3, -0.225},
                                  {3.75, 0.375}, {5.05, 0.375}, {3.25, 0.675}, {1.55, 0.375},
                                  {2.75, 0.375}, {2, -0.225}, {1, -0.225}, {0, -0.225}};
constexpr ZcGePoint2d kP8E_K[] = {{2.85, 0.675}, {1.55, 0.975}, {0.35, 0.675}, {1.1, 0.675},
                                  {0.5, 0.075}, {0, 0.075}, {0, -0.075}, {2.95, -0.075},
                                  {2.95, -0.375}, {5, 0}, {2.95, 0.375}, {2.95, 0.075},
                                  {1.45, 0.075}, {2.05, 0.675}};
// Symmetric about y 0, as are the short variant and both P-8H outlines, so none of them needs a
// mirrored row.
constexpr ZcGePoint2d kP8G_D[] = {{5.2, -0.675}, {4, -0.675}, {5.7, -0.975}, {7.5, -0.675},
                                  {6.2, -0.675}, {5.525, 0}, {6.2, 0.675}, {7.5, 0.675},
                                  {5.7, 0.975}, {4, 0.675}, {5.2, 0.675}, {4.6, 0.075},
                                  {0, 0.075}, {0, -0.075}, {4.6, -0.075}};
constexpr ZcGePoint2d kP8G_K[] = {{4.2, -0.675}, {3.525, 0}, {4.2, 0.675}, {5, 0.675}, {3.7, 0.975},
                                  {2.5, 0.675}, {3.25, 0.675}, {2.65, 0.075}, {0, 0.075},
                                  {0, -0.075}, {2.65, -0.075}, {3.25, -0.675}, {2.5, -0.675},
                                  {3.7, -0.975}, {5, -0.675}};
constexpr ZcGePoint2d kP8H_D[] = {{1.15, 0.075}, {1.75, 0.675}, {0.5, 0.675}, {2.2, 0.975},
                                  {4, 0.675}, {2.7, 0.675}, {2.1, 0.075}, {5.45, 0.075},
                                  {5.45, 0.375}, {7.5, 0}, {5.45, -0.375}, {5.45, -0.075},
                                  {2.1, -0.075}, {2.7, -0.675}, {4, -0.675}, {2.2, -0.975},
                                  {0.5, -0.675}, {1.75, -0.675}, {1.15, -0.075}, {0, -0.075},
                                  {0, 0.075}};
constexpr ZcGePoint2d kP8H_K[] = {{5, 0}, {2.95, -0.375}, {2.95, -0.075}, {1.45, -0.075},
                                  {2.05, -0.675}, {2.85, -0.675}, {1.55, -0.975}, {0.35, -0.675},
                                  {1.1, -0.675}, {0.5, -0.075}, {0, -0.075}, {0, 0.075},
                                  {0.5, 0.075}, {1.1, 0.675}, {0.35, 0.675}, {1.55, 0.975},
                                  {2.85, 0.675}, {2.05, 0.675}, {1.45, 0.075}, {2.95, 0.075},
                                  {2.95, 0.375}};
constexpr ZcGePoint2d kP8I[] = {{0.6, 0.825}, {2.65, 0.45}, {2.65, 0.75}, {2.85, 0.75}, {3.6, 0},
                                {3, -0.6}, {0, -0.6}, {0, -0.75}, {5.45, -0.75}, {5.45, -1.05},
                                {7.5, -0.675}, {5.45, -0.3}, {5.45, -0.6}, {4, -0.6}, {4.6, 0},
                                {3.7, 0.9}, {2.65, 0.9}, {2.65, 1.2}};
// Touches x = 0 with one corner only, (0, -1.45). The tail edge runs from there along y -1.45 to x
// 1.7, and the tip is at (5, 1.45).
constexpr ZcGePoint2d kP9A[] = {{2.2414, -0.15}, {1.1414, -0.15}, {5, 1.45}, {4.1793, -0.15},
                                {3.1793, -0.15}, {1.7, -1.45}, {0, -1.45}, {2.2287, -0.15}};

// Both members are views into constants of this file, so copying a row copies no vertices.
struct DrawnOutline {
    std::string_view name;
    std::span<const ZcGePoint2d> vertices;
};

// The names must match the block names the dialog forms, a code plus "_D" or "_K" for arrows with
// two lengths. The row order is also the order of ArrowBlockNames.
constexpr DrawnOutline kDrawn[] = {
    {"P-8A_D", kP8A_D}, {"P-8A_K", kP8A_K}, {"P-8B_D", kP8B_D}, {"P-8B_K", kP8B_K},
    {"P-8C", kP8C},     {"P-8E_D", kP8E_D}, {"P-8E_K", kP8E_K}, {"P-8G_D", kP8G_D},
    {"P-8G_K", kP8G_K}, {"P-8H_D", kP8H_D}, {"P-8H_K", kP8H_K}, {"P-8I", kP8I},
    {"P-9A", kP9A},
};

// Right-hand arrows are the left-hand ones reflected in the direction of travel.
struct MirroredOutline {
    std::string_view name;
    // Has to name a row of kDrawn, because ArrowOutline dereferences the outline it gets for this
    // name without checking it.
    std::string_view original;
};

constexpr MirroredOutline kMirrored[] = {
    {"P-8D_D", "P-8B_D"}, {"P-8D_K", "P-8B_K"}, {"P-8F_D", "P-8E_D"},
    {"P-8F_K", "P-8E_K"}, {"P-9B", "P-9A"},
};

// Filled at compile time and sized from the tables: 13 drawn and 5 mirrored rows give 18 names,
// the drawn ones first.
constexpr auto kNames = [] {
    std::array<std::string_view, std::size(kDrawn) + std::size(kMirrored)> names{};
    std::size_t next = 0;
    for (const DrawnOutline& drawn : kDrawn)
        names[next++] = drawn.name;
    for (const MirroredOutline& mirrored : kMirrored)
        names[next++] = mirrored.name;
    return names;
}();

// The match is exact, letter case and suffix included: "P-8A" finds nothing, "P-8A_D" does.
const DrawnOutline* FindDrawn(std::string_view name)
{
    const auto* found = std::ranges::find(kDrawn, name, &DrawnOutline::name);
    return found == std::end(kDrawn) ? nullptr : found;
}

const MirroredOutline* FindMirrored(std::string_view name)
{
    const auto* found = std::ranges::find(kMirrored, name, &MirroredOutline::name);
    return found == std::end(kMirrored) ? nullptr : found;
}

}  // namespace

std::optional<std::vector<ZcGePoint2d>> ArrowOutline(std::string_view blockName)
{
    if (const DrawnOutline* drawn = FindDrawn(blockName))
        return std::vector<ZcGePoint2d>(drawn->vertices.begin(), drawn->vertices.end());
    const MirroredOutline* mirrored = FindMirrored(blockName);
    if (mirrored == nullptr)
        return std::nullopt;
    // The recursion goes one level deep, as the originals are drawn outlines. For "P-8D_D" it
    // fetches "P-8B_D", whose tip (5.7, 0.525) becomes (5.7, -0.525). The vertices keep their
    // sequence, so the mirrored polyline runs round in the opposite sense.
    std::vector<ZcGePoint2d> vertices = *ArrowOutline(mirrored->original);
    for (ZcGePoint2d& vertex : vertices)
        vertex.y = 0.0 - vertex.y;  // a y of 0 stays +0, not -0, in the drawing file
    return vertices;
}

// The span refers to static storage and stays valid for the whole run.
std::span<const std::string_view> ArrowBlockNames()
{
    return kNames;
}
