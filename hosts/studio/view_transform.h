#pragma once

#include "platform/ge/point2d.h"
#include "platform/render/extents_sink.h"

// What part of the drawing the canvas shows: the drawing point at the canvas centre and the
// drawing units one pixel spans, on a canvas of a size in pixels (y down).
struct ViewTransform {
    ZcGePoint2d centre;
    double unitsPerPixel = 1.0;
    int width = 1, height = 1;

    ZcGePoint2d ToDrawing(double px, double py) const;
    double PixelX(const ZcGePoint2d& p) const;
    double PixelY(const ZcGePoint2d& p) const;
    // The drawing area the canvas shows.
    Box2d Window() const;

    // Magnified by factor (> 1 closer) with the drawing point under the pixel kept there.
    ViewTransform ZoomedAbout(double px, double py, double factor) const;
    // Moved with the drawing by a pixel offset (a drag).
    ViewTransform Panned(double dxPixels, double dyPixels) const;
    // The area fitted into the canvas with a small border; an empty or broken area keeps the view.
    ViewTransform Fitted(const Box2d& area) const;
    ViewTransform Resized(int newWidth, int newHeight) const;
};
