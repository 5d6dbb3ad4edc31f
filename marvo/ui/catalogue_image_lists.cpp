/*
 * Keeps the image-list settings of three catalogue lists and builds, fills and attaches an image
 * list from such a setting.
 */
#include "marvo/ui/catalogue_image_lists.h"

#include "platform/ui/image_list.h"
#include "platform/ui/list_ctrl.h"

const CatalogueImageList kLinesImageList{32, ILC_COLOR32, 0, 0, std::nullopt, LVSIL_SMALL};
const CatalogueImageList kArrowsImageList{32, ILC_COLOR8, 0, 0, std::nullopt, LVSIL_SMALL};
const CatalogueImageList kSignalHeadsImageList{32, ILC_COLOR, 30, 0, RGB(40, 0, 0), LVSIL_NORMAL};

void AttachCatalogueImages(CListCtrl& list, CImageList& images, const CatalogueImageList& kind,
                           std::span<const std::uint32_t> iconIds)
{
    // The list has to exist before a background colour or a picture can be given to it.
    images.Create(kind.pictureSize, kind.pictureSize, kind.colour, kind.initialCount, kind.growBy);
    if (kind.background)
        images.SetBkColor(*kind.background);
    // Adding a picture is the image list's business; its failure is not handled here.
    for (const std::uint32_t iconId : iconIds)
        images.Add(static_cast<int>(iconId));
    // The control only refers to the image list, so images must live as long as the control shows
    // it.
    list.SetImageList(&images, kind.attachedAs);
}
