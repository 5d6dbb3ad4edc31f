/*
 * Wraps the embedded catalogue icon PNGs as square image resources by id.
 */
#include "marvo/resources/catalogue_icons.h"

#include "marvo/resources/embedded_pngs.h"

std::map<int, ImageResource> BuildCatalogueIcons()
{
    return ImageResources(CatalogueIconPngs(), kCatalogueIconSize, kCatalogueIconSize);
}
