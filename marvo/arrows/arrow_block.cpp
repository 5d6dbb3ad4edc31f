/*
 * Builds an arrow's block definition from its outline: a closed polyline and a solid fill bounded
 * by it. Both go on the same layer, and the caller is not told whether anything was built.
 */
#include "marvo/arrows/arrow_block.h"

#include <memory>
#include <vector>

#include "marvo/arrows/arrow_outlines.h"
#include "marvo/toolkit/block_definitions.h"
#include "marvo/toolkit/model_space.h"
#include "marvo/toolkit/solid_hatch.h"
#include "platform/db/polyline.h"

namespace {

constexpr const char* kBlockLayer = "0";
constexpr int kColorByBlock = 0;

std::unique_ptr<ZcDbPolyline> OutlinePolyline(const std::vector<ZcGePoint2d>& outline)
{
    auto polyline = std::make_unique<ZcDbPolyline>(static_cast<unsigned int>(outline.size()));
    polyline->setLayer(kBlockLayer);
    // Bulge 0.0 makes each segment straight. Closing the polyline joins the last vertex to the
    // first.
    for (const ZcGePoint2d& vertex : outline)
        polyline->addVertexAt(polyline->numVerts(), vertex, 0.0, -1.0, -1.0);
    polyline->setClosed(true);
    return polyline;
}

}  // namespace

void ArrowBlock(const std::string& name)
{
    // An arrow is built once per drawing and reused afterwards.
    if (FindBlockDefinition(name, ZcDb::kForRead))
        return;
    // The outline is looked up before the block is created, so an unknown name leaves no empty
    // definition behind.
    const auto outline = ArrowOutline(name);
    if (!outline)
        return;
    const BlockDefinition block = GetOrCreateBlockDefinition(name, ZcDb::kForWrite);
    if (!block)
        return;
    // The fill reads its boundary, so the outline is closed before the fill is made.
    const ZcDbObjectId outlineId = AppendClosed(OutlinePolyline(*outline), *block.object());
    // Without a stored outline there is no boundary id to make the fill from.
    if (outlineId.isNull())
        return;
    std::unique_ptr<ZcDbHatch> fill = MakeSolidHatch({outlineId}, {});
    fill->setColorIndex(kColorByBlock);
    fill->setLayer(kBlockLayer);
    AppendClosed(std::move(fill), *block.object());
}
