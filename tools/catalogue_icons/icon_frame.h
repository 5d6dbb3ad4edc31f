#pragma once

#include "marvo/resources/catalogue_icons.h"
#include "tools/pictures/picture_folder.h"

// Icons are drawn in pixels: the drawing's window is the picture, y up.
inline constexpr double kIconSide = kCatalogueIconSize;
inline constexpr PictureFrame kIconFrame{{0.0, 0.0, kIconSide, kIconSide, false},
                                         kCatalogueIconSize, kCatalogueIconSize};
// Left free around the marking.
inline constexpr double kIconMargin = 2.0;
