#include "marvo/resources/island_pictures.h"

#include <string>

#include "marvo/frame/resource_ids.h"
#include "marvo/resources/island_picture_png.h"

std::map<int, ImageResource> BuildIslandPictures()
{
    return {
        {ResId::kBmpTriangleIsland,
         {kIslandPictureWidth, kIslandPictureHeight, std::string(TriangleIslandPng())}},
        {ResId::kBmpParallelIsland,
         {kIslandPictureWidth, kIslandPictureHeight, std::string(ParallelIslandPng())}},
    };
}
