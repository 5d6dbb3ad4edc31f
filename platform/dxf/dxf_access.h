#pragma once

#include <vector>

#include "platform/dxf/dxf_schema.h"

// The one place that sees the database classes' fields: it declares their file form.
struct DxfAccess {
    static const std::vector<DxfClass>& classes();
};
