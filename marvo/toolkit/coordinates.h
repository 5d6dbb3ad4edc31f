#pragma once

#include "platform/ed/result_codes.h"
#include "platform/ge/point3d.h"

// Between the host's point arrays and point values, and between the user and world systems.
void ToAdsPoint(const ZcGePoint3d& point, ads_point out);
ZcGePoint3d FromAdsPoint(const ads_point point);
ZcGePoint3d UserToWorld(const ZcGePoint3d& point);
ZcGePoint3d WorldToUser(const ZcGePoint3d& point);
