#pragma once

#include <cstddef>
#include <map>
#include <span>

#include "platform/sys/resources.h"

// A picture the build draws and compiles in as it is: its resource id and PNG file contents.
struct EmbeddedPng {
    int id;
    const unsigned char* bytes;
    std::size_t size;
};

// The islands dialog's pictures (tools/island_pictures) and the catalogue lists' icons
// (tools/catalogue_icons), each a source the build writes.
std::span<const EmbeddedPng> IslandPicturePngs();
std::span<const EmbeddedPng> CatalogueIconPngs();

// The pictures as resources by id, every one of the given size.
std::map<int, ImageResource> ImageResources(std::span<const EmbeddedPng> pictures, int width,
                                            int height);
