#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/ui/win_types.h"

class CImageList;
class CListCtrl;

// How a catalogue dialog's image list is made and attached to its list.
struct CatalogueImageList {
    int pictureSize;  // square pictures, the system's large-icon size
    unsigned colour;  // ILC_* depth and mask flags
    int initialCount;
    int growBy;
    std::optional<COLORREF> background;
    int attachedAs;  // LVSIL_SMALL or LVSIL_NORMAL
};

extern const CatalogueImageList kLinesImageList;
extern const CatalogueImageList kArrowsImageList;
extern const CatalogueImageList kSignalHeadsImageList;

// Creates the image list as described, adds the icons in row order, so that a row's image index
// is its row index, and attaches it to the list, which does not own it.
void AttachCatalogueImages(CListCtrl& list, CImageList& images, const CatalogueImageList& kind,
                           std::span<const std::uint32_t> iconIds);
