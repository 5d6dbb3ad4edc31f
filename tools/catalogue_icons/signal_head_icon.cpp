#include "tools/catalogue_icons/signal_head_icon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/db/block_table.h"
#include "platform/db/entity.h"
#include "platform/db/object_pointer.h"
#include "platform/ge/extents.h"
#include "platform/ge/matrix3d.h"
#include "tools/catalogue_icons/icon_frame.h"

namespace {

// The foreground colour: black on the icon's white.
constexpr int kForeground = 7;
// 0.35 mm: at 96 pixels to the inch a line a third wider than a pixel, wide enough to show
// black and thin enough to keep a lens open.
constexpr int kLineWeight = 35;
// A template lies half a turn round so that, inserted, its top points where the traffic goes;
// the icon turns it back upright, as its drivers see it.
const ZcGeMatrix3d kUpright = ZcGeMatrix3d::rotation(std::numbers::pi, ZcGeVector3d::kZAxis);

}  // namespace

std::optional<PictureFrame> FitHeadIntoIcon(ZcDbDatabase& head)
{
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(head.modelSpaceId(), ZcDb::kForRead);
    ZcDbExtents extents;
    for (const ZcDbObjectId id : modelSpace->entityIds()) {
        ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForWrite);
        entity->transformBy(kUpright);
        // The lens colours would turn into greys too pale to see (yellow above all).
        entity->setColorIndex(kForeground);
        entity->setLineWeight(kLineWeight);
        if (ZcDbExtents own; entity->getGeomExtents(own) == Zcad::eOk)
            extents.addExt(own);
    }
    if (extents.isEmpty())
        return std::nullopt;
    // A square window around the head, with the margin in drawing units.
    const ZcGePoint3d& low = extents.minPoint();
    const ZcGePoint3d& high = extents.maxPoint();
    const double side = std::max(high.x - low.x, high.y - low.y);
    if (!(side > 0.0))
        return std::nullopt;
    const double unitsPerPixel = side / (kIconSide - 2 * kIconMargin);
    const double half = kIconSide / 2 * unitsPerPixel;
    // The housing's long sides on pixel centres: a line between two pixels would turn into two
    // greys, and an upright head of one column would show hardly any black.
    const double middleY = (low.y + high.y) / 2;
    const double sidePixel = kIconSide / 2 - (high.x - low.x) / 2 / unitsPerPixel;
    const double middleX = (low.x + high.x) / 2 + (sidePixel - std::floor(sidePixel) - 0.5) * unitsPerPixel;
    return PictureFrame{{middleX - half, middleY - half, middleX + half, middleY + half, false},
                        kCatalogueIconSize, kCatalogueIconSize};
}
