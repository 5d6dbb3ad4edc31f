#pragma once

#include "platform/render/graphics_sink.h"

// A box in drawing units; empty until something is added.
struct Box2d {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty = true;

    void add(const ZcGePoint2d& p);
    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
    // Whether the two boxes share a point; an empty box meets nothing.
    bool meets(const Box2d& other) const
    {
        return !empty && !other.empty && minX <= other.maxX && other.minX <= maxX &&
               minY <= other.maxY && other.minY <= maxY;
    }
};

// Measures what a picture would cover, without painting it.
class ExtentsSink : public GraphicsSink {
public:
    void stroke(const Path2d& path, const Affine2d& toWorld, const Pen& pen) override;
    void fill(std::span<const Path2d> loops, const Affine2d& toWorld, ZcCmRgb color,
              FillRule rule) override;
    void text(const TextRun& run) override;
    void point(const ZcGePoint2d& world, ZcCmRgb color) override;
    // Clipped pieces lie within their clip: the outermost clip is measured instead of them.
    void pushClip(std::span<const Path2d> loops, const Affine2d& toWorld, FillRule rule) override;
    void popClip() override { --clipDepth_; }

    const Box2d& box() const { return box_; }

private:
    void addPath(const Path2d& path, const Affine2d& toWorld);
    Box2d box_;
    int clipDepth_ = 0;
};
