#pragma once

#include "platform/ed/result_codes.h"

// The angle of the line p1→p2 in [0, 2π), counter-clockwise from the X axis of the user
// coordinate system the points are given in.
ads_real zcutAngle(const ads_point p1, const ads_point p2);

// The colour of a palette index: red in bits 0-7, green 8-15, blue 16-23.
long zcedGetRGB(int colorIndex);
