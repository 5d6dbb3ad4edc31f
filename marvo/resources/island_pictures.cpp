/*
 * Wraps the embedded island PNGs as image resources of one size.
 */
#include "marvo/resources/island_pictures.h"

#include "marvo/resources/embedded_pngs.h"

std::map<int, ImageResource> BuildIslandPictures()
{
    return ImageResources(IslandPicturePngs(), kIslandPictureWidth, kIslandPictureHeight);
}
