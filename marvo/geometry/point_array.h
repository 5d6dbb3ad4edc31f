#pragma once

#include <vector>

#include "platform/ge/point3d.h"

// The ordered points a construction hands back, in the order its operation documents.
using PointArray = std::vector<ZcGePoint3d>;
