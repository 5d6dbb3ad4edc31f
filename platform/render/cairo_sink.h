#pragma once

#include <cairo.h>

#include "platform/render/graphics_sink.h"

// How pictures meet the canvas: drawing units to canvas units (pixels or points), and the
// canvas units of a millimetre on paper, for lineweights.
struct CanvasScale {
    Affine2d worldToCanvas;
    double unitsPerMm = 96.0 / 25.4;
    double thinnestLine = 1.0;  // in canvas units
    // Texts smaller than this (canvas units) show as a faint bar where their letters would be:
    // on a screen picture they are unreadable blots; a sheet keeps them, however small.
    double smallestText = 0.0;
};

// Paints the pieces of a picture on a cairo context.
class CairoSink : public GraphicsSink {
public:
    CairoSink(cairo_t* cr, const CanvasScale& scale);

    void stroke(const Path2d& path, const Affine2d& toWorld, const Pen& pen) override;
    void fill(std::span<const Path2d> loops, const Affine2d& toWorld, ZcCmRgb color,
              FillRule rule) override;
    void text(const TextRun& run) override;
    void point(const ZcGePoint2d& world, ZcCmRgb color) override;
    void pushClip(std::span<const Path2d> loops, const Affine2d& toWorld, FillRule rule) override;
    void popClip() override;

private:
    void appendPath(const Path2d& path, bool segmentBySegment);
    // The loops as the current path, with the fill rule set.
    void appendLoops(std::span<const Path2d> loops, const Affine2d& toWorld, FillRule rule);
    void setColor(ZcCmRgb color, double alpha = 1.0);
    void setDashes(const Pen& pen, double lengthScale, double lineWidth);

    cairo_t* cr_;
    CanvasScale scale_;
};
