/*
 * Starts from the type's presets and then overrides only the Triangle's L1 and L2.
 */
#include "tools/island_pictures/sketch/picture_parameters.h"

IslandParameters PictureParameters(IslandType type)
{
    IslandParameters parameters;
    ApplyIslandPresets(parameters, type);
    if (type == IslandType::Triangle) {
        parameters.L1 = 3.0;
        parameters.L2 = 4.0;
    }
    return parameters;
}
