#pragma once

#include <map>

#include "platform/sys/resources.h"

// The pictures of the lines, arrows and signal heads catalogue lists, one per icon id of the
// catalogues, drawn by the build from the catalogues and the heads' template drawings
// (tools/catalogue_icons).
inline constexpr int kCatalogueIconSize = 32;

std::map<int, ImageResource> BuildCatalogueIcons();
