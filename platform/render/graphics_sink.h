#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/db/palette.h"
#include "platform/db/path2d.h"
#include "platform/render/affine2d.h"

// How a path is stroked: colour, lineweight and dash pattern. Dashes are in the path's own units
// as a linetype gives them: positive a dash, negative a gap, 0 a dot; empty for a solid line.
struct Pen {
    ZcCmRgb color;
    double weightMm = 0.25;
    std::span<const double> dashes;
    double dashScale = 1.0;  // entity and drawing linetype scales
    // The pattern runs on over the vertices instead of starting again at each one.
    bool patternOverVertices = true;
    // A width in the path's own units (a wide polyline); 0 draws the lineweight.
    double width = 0.0;
};

enum class FillRule { kNonZero, kEvenOdd };

// One line of text, laid out: in its own space the baseline runs along x from the origin, y up,
// in drawing units; toWorld places, turns, slants and stretches it.
struct TextRun {
    std::u32string text;
    std::string fontName;
    double height = 1.0;
    double width = 0.0;  // advance width, for boxes and tiny texts
    double bottom = 0.0, top = 0.0;
    Affine2d toWorld;
    ZcCmRgb color;
};

// Where the pieces of a picture go: a canvas paints them, an extents sink measures them.
class GraphicsSink {
public:
    virtual ~GraphicsSink() = default;
    virtual void stroke(const Path2d& path, const Affine2d& toWorld, const Pen& pen) = 0;
    virtual void fill(std::span<const Path2d> loops, const Affine2d& toWorld, ZcCmRgb color,
                      FillRule rule) = 0;
    virtual void text(const TextRun& run) = 0;
    virtual void point(const ZcGePoint2d& world, ZcCmRgb color) = 0;
    // What follows shows only inside the loops, until popClip.
    virtual void pushClip(std::span<const Path2d> loops, const Affine2d& toWorld, FillRule rule) = 0;
    virtual void popClip() = 0;
};
