#pragma once

// The host's geometry value types in one include.
#include "platform/ge/extents.h"
#include "platform/ge/matrix3d.h"
#include "platform/ge/point2d.h"
#include "platform/ge/point3d.h"
#include "platform/ge/scale3d.h"
#include "platform/ge/vector3d.h"
