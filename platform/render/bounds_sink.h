#pragma once

#include "platform/render/extents_sink.h"

// Measures a box that holds every pixel a piece of the picture may paint, whatever the zoom:
// arcs to their extreme points, wide polylines with their mitred corners, texts with room for
// glyphs beyond their advance width. Lineweights are in millimetres on paper, so the widest one
// is kept for whoever turns it into drawing units at a scale.
class BoundsSink : public GraphicsSink {
public:
    void stroke(const Path2d& path, const Affine2d& toWorld, const Pen& pen) override;
    void fill(std::span<const Path2d> loops, const Affine2d& toWorld, ZcCmRgb color,
              FillRule rule) override;
    void text(const TextRun& run) override;
    void point(const ZcGePoint2d& world, ZcCmRgb color) override;
    // What a clip holds is measured unclipped: larger, never too small.
    void pushClip(std::span<const Path2d>, const Affine2d&, FillRule) override {}
    void popClip() override {}

    // The box measured since the last call, emptied for the next piece.
    Box2d takeBox();
    double widestLineweightMm() const { return widestLineweightMm_; }

private:
    void addLocalBox(const ZcDbExtents& local, double pad, const Affine2d& toWorld);
    Box2d box_;
    double widestLineweightMm_ = 0.0;
};
