#pragma once

#include "platform/ed/result_codes.h"
#include "platform/ge/matrix3d.h"

// The current user coordinate system as the matrix from user to world coordinates.
int zcedGetCurrentUCS(ZcGeMatrix3d& userToWorld);
int zcedSetCurrentUCS(const ZcGeMatrix3d& userToWorld);

// Converts a point (disp 0) or a displacement (disp 1) between coordinate systems: from and to
// are RTSHORT buffers, 0 world, 1 user (2 display: the user system here, there is no view).
int zcedTrans(const ads_point point, const resbuf* from, const resbuf* to, int disp, ads_point result);
