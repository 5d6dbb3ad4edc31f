#pragma once

#include "marvo/islands/island_parameters.h"
#include "marvo/islands/island_presets.h"
#include "platform/ge/point3d.h"

// The arm the pictures show: from the roundabout's circle at the origin along the x axis, so
// the inlet lies above the axis and the outlet below it.
inline constexpr ZcGePoint3d kArmStart{0.0, 0.0, 0.0};
inline constexpr ZcGePoint3d kArmToward{10.0, 0.0, 0.0};

// The dimensions a type's picture is drawn with: the type's presets. The Triangle presets have
// no pedestrian crossing, which the picture still has to show, so its picture has one.
IslandParameters PictureParameters(IslandType type);
