#pragma once

#include <string>

class ZcDbEntity;

// The entity's type as a drawing file names it ("LINE", "LWPOLYLINE", "INSERT" …), the name a
// selection filter's code 0 compares with.
std::string EntityTypeName(const ZcDbEntity& entity);
