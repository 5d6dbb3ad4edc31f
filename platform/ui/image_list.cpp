/*
 * Keeps icon ids in the order added, so an image index picks its icon; Create must succeed before
 * Add can.
 */
#include "platform/ui/image_list.h"

#include "platform/sys/resources.h"

bool CImageList::Create(int width, int height, unsigned flags, int initialCount, int growBy)
{
    if (width <= 0 || height <= 0 || initialCount < 0 || growBy < 0)
        return false;
    created_ = true;
    width_ = width;
    height_ = height;
    flags_ = flags;
    // Creating again empties the list, so indices returned earlier no longer hold.
    iconIds_.clear();
    iconIds_.reserve(static_cast<size_t>(initialCount));
    return true;
}

int CImageList::Add(int iconId)
{
    if (!created_ || !FindIcon(iconId))
        return -1;
    iconIds_.push_back(iconId);
    return GetImageCount() - 1;
}

int CImageList::IconId(int index) const
{
    // A list item's default image of -1 also gives 0 here.
    if (index < 0 || index >= GetImageCount())
        return 0;
    return iconIds_[static_cast<size_t>(index)];
}

COLORREF CImageList::SetBkColor(COLORREF colour)
{
    const COLORREF previous = background_;
    background_ = colour;
    return previous;
}
