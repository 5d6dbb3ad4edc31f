/*
 * Builds a solid hatch from one or two boundary loops and hands it over evaluated, with the caller
 * as its owner.
 */
#include "marvo/toolkit/solid_hatch.h"

#include "platform/db/database.h"

std::unique_ptr<ZcDbHatch> MakeSolidHatch(const std::vector<ZcDbObjectId>& outer,
                                          const std::vector<ZcDbObjectId>& inner)
{
    auto hatch = std::make_unique<ZcDbHatch>();
    hatch->setDatabaseDefaults(zcdbWorkingDatabase());
    hatch->appendLoop(ZcDbHatchLoop::kExternal, outer);
    if (!inner.empty())
        hatch->appendLoop(ZcDbHatchLoop::kDerived, inner);
    hatch->setPattern(ZcDbHatch::kPreDefined, "SOLID");
    hatch->setAssociative(true);
    // Comes last because the fill is computed from the loops and the pattern set above.
    hatch->evaluateHatch();
    return hatch;
}
