#pragma once

#include <span>

#include "platform/db/database.h"
#include "platform/ge/point2d.h"

// The arrow's outline filled black in icon pixels, pointing up as the driver sees it painted
// ahead on the road: foreshortened along the road, so that its stems stay visible, and fitted
// into the icon with a margin.
void DrawArrowIcon(ZcDbDatabase& drawing, std::span<const ZcGePoint2d> outline);
