/*
 * Looks a picture up by its id in the resources and decodes its PNG bytes; without an image the
 * pixmap simply stays null.
 */
#include "hosts/studio/dialogs/resource_pixmaps.h"

#include "platform/sys/resources.h"

namespace {

QPixmap Decode(const ImageResource* image)
{
    QPixmap pixmap;
    if (image)
        pixmap.loadFromData(reinterpret_cast<const uchar*>(image->png.data()), static_cast<uint>(image->png.size()), "PNG");
    return pixmap;
}

}  // namespace

QPixmap IconPixmap(int iconId)
{
    return Decode(FindIcon(iconId));
}

QPixmap BitmapPixmap(int bitmapId)
{
    return Decode(FindBitmap(bitmapId));
}
