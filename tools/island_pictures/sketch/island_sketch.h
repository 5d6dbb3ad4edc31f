#pragma once

#include <memory>

#include "marvo/islands/island_presets.h"
#include "platform/render/extents_sink.h"
#include "tools/island_pictures/sketch/sketch_drawing.h"

// The part of the drawing a picture shows (drawing units), in the picture's proportions: ten
// pixels a unit, shifted half a pixel so that thin lines at whole units fill whole pixels.
inline constexpr Box2d kPictureWindow{-8.05, -14.95, 41.95, 15.05, false};

// A labelled sketch of one roundabout arm with the type's island, drawn from the island
// construction with the picture's dimensions: the construction's polylines as they are, the
// roads they lead into, the roundabout's circle, the dashed axis, and the dimensions named by
// their fields. Null when the construction leaves no room for the island.
std::unique_ptr<SketchDrawing> DrawIslandSketch(IslandType type);
