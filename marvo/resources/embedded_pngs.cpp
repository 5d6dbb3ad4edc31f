/*
 * Turns embedded pictures into image resources that own a copy of their bytes.
 */
#include "marvo/resources/embedded_pngs.h"

#include <string>

std::map<int, ImageResource> ImageResources(std::span<const EmbeddedPng> pictures, int width,
                                            int height)
{
    std::map<int, ImageResource> images;
    for (const EmbeddedPng& picture : pictures) {
        const auto* bytes = reinterpret_cast<const char*>(picture.bytes);
        // The explicit size keeps zero bytes inside the PNG; a repeated id replaces the earlier
        // picture.
        images[picture.id] = {width, height, std::string(bytes, picture.size)};
    }
    return images;
}
