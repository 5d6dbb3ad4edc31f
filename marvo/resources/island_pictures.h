#pragma once

#include <map>

#include "platform/sys/resources.h"

// The islands dialog's parameter pictures, one per island type, drawn by the build from the
// island construction (tools/island_pictures).
inline constexpr int kIslandPictureWidth = 500;
inline constexpr int kIslandPictureHeight = 300;

std::map<int, ImageResource> BuildIslandPictures();
