#pragma once

#include <string>

#include "platform/render/affine2d.h"
#include "platform/render/extents_sink.h"
#include "platform/sys/error.h"

// What part of the drawing goes on how large a canvas.
struct ViewRequest {
    Box2d area;            // in drawing units
    int width = 0;         // canvas size asked for (canvas units); 0 when not given
    int height = 0;
    double scale = 0.0;    // drawing units per millimetre on paper; 0 when not given
    double unitsPerMm = 96.0 / 25.4;
    double defaultLongSide = 2000.0;
    double largestSide = 32000.0;
    // A sheet (canvas units): the canvas is the sheet, the area fits or is centred inside the
    // margin.
    double pageWidth = 0.0, pageHeight = 0.0, margin = 0.0;
};

struct CanvasView {
    int width = 0, height = 0;
    double pageWidth = 0.0, pageHeight = 0.0;  // the exact sheet when one was asked for
    Affine2d worldToCanvas;  // y turned down, the area centred
};

// The canvas: the sheet; or the given size; or the area at the given scale; or the default long
// side with the area's proportions. The area is centred and, without a scale, as large as fits.
// An error naming the size when no canvas fits.
Expected<CanvasView> FitView(const ViewRequest& request);
