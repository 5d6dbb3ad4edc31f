#pragma once

#include <memory>
#include <vector>

#include "platform/db/hatch.h"

// A new associative solid fill (not appended) with the database defaults: an external loop from
// the outer boundary entities and, when inner ones are given, a second loop from them.
std::unique_ptr<ZcDbHatch> MakeSolidHatch(const std::vector<ZcDbObjectId>& outer,
                                          const std::vector<ZcDbObjectId>& inner);
